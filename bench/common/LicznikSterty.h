// Counting the heap a benchmark program holds: the global allocation
// functions are replaced and keep the bytes held now and their peak since the
// last reset. Include this header in exactly one source file of a program
// (each benchmark program is one file), as replacement functions may be
// defined only once.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace travo::bench {

// Heap held now and its peak since the last `szczyt = zajete.load()`.
inline std::atomic<long long> zajete{0}, szczyt{0};

inline void* Przydziel(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  const long long teraz = zajete += static_cast<long long>(malloc_usable_size(p));
  long long s = szczyt.load();
  while (teraz > s && !szczyt.compare_exchange_weak(s, teraz)) {
  }
  return p;
}

inline void Zwolnij(void* p) noexcept {
  if (p == nullptr) return;
  zajete -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace travo::bench

void* operator new(std::size_t n) {
  return travo::bench::Przydziel(n);
}
void* operator new[](std::size_t n) {
  return travo::bench::Przydziel(n);
}
void operator delete(void* p) noexcept {
  travo::bench::Zwolnij(p);
}
void operator delete[](void* p) noexcept {
  travo::bench::Zwolnij(p);
}
void operator delete(void* p, std::size_t) noexcept {
  travo::bench::Zwolnij(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  travo::bench::Zwolnij(p);
}
