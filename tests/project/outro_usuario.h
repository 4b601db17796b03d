#pragma once
// Runs the enclosing scope as another user when the tests run as root, for
// whom no permission bit stops a read or a write. Outside root nothing
// changes: the caller checks geteuid() to see whether it is still root.
#include <unistd.h>

#include <cstdlib>

namespace galeria::teste {

class TComoOutroUsuario {
 public:
  TComoOutroUsuario() : trocou_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
  ~TComoOutroUsuario() {
    if (trocou_ && ::seteuid(0) != 0) std::abort();
  }
  TComoOutroUsuario(const TComoOutroUsuario&) = delete;
  TComoOutroUsuario& operator=(const TComoOutroUsuario&) = delete;

 private:
  bool trocou_;
};

}  // namespace galeria::teste
