#pragma once
// Independent jobs spread over threads, for the design tables: each job
// works on its own copy of a document, so the results do not depend on the
// number of threads or on the order in which the jobs finish.
#include <atomic>
#include <cstddef>
#include <functional>

namespace galeria {

// Threads to use for `tarefas` jobs: `pedidas` (0: one per core), never more
// than the jobs and at least one.
unsigned threadsParaTarefas(unsigned pedidas, size_t tarefas);

// Runs tarefa(0) .. tarefa(n - 1), each once, on `threads` threads (the
// caller's own included). A job not yet started when `cancelar` becomes true
// is skipped; a started one runs to its end. Returns the number of jobs run.
// `tarefa` must not throw.
size_t executarEmParalelo(size_t n, unsigned threads, const std::atomic<bool>* cancelar,
                          const std::function<void(size_t)>& tarefa);

}  // namespace galeria
