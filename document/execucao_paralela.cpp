#include "document/execucao_paralela.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace galeria {

unsigned threadsParaTarefas(unsigned pedidas, size_t tarefas) {
  unsigned n = pedidas != 0 ? pedidas : std::max(1u, std::thread::hardware_concurrency());
  if (tarefas < n) n = static_cast<unsigned>(std::max<size_t>(tarefas, 1));
  return n;
}

size_t executarEmParalelo(size_t n, unsigned threads, const std::atomic<bool>* cancelar,
                          const std::function<void(size_t)>& tarefa) {
  std::atomic<size_t> proxima{0};
  std::atomic<size_t> executadas{0};
  // Jobs are handed out one at a time: rows differ in cost (a stopped
  // calculation is short), so a fixed split would leave a thread idle.
  auto trabalhar = [&] {
    for (;;) {
      if (cancelar && cancelar->load(std::memory_order_relaxed)) return;
      const size_t i = proxima.fetch_add(1, std::memory_order_relaxed);
      if (i >= n) return;
      tarefa(i);
      executadas.fetch_add(1, std::memory_order_relaxed);
    }
  };
  const unsigned extras = threadsParaTarefas(threads, n) - 1;
  std::vector<std::jthread> grupo;
  grupo.reserve(extras);
  for (unsigned t = 0; t < extras; ++t) grupo.emplace_back(trabalhar);
  trabalhar();
  grupo.clear();  // joins
  return executadas.load();
}

}  // namespace galeria
