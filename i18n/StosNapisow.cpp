// Recording and replay of untranslated window texts.
#include "i18n/StosNapisow.h"

#include <new>
#include <utility>

namespace travo {

TStosNapisow::~TStosNapisow() {
  while (GlowaStosu) {
    TElementStosu* e = GlowaStosu;
    GlowaStosu = e->nastepny;
    delete e;
  }
}

void TStosNapisow::PolozNaStosie(std::string napis) {
  TElementStosu* e = nullptr;
  try {
    e = new TElementStosu{std::move(napis), nullptr, nullptr};
  } catch (const std::bad_alloc&) {
    return;
  }
  if (!DnoStosu) DnoStosu = e;
  // The new element becomes the head, linked to the old head through nastepny and back through
  // poprzedni. DnoStosu is set only for the first element ever.
  e->nastepny = GlowaStosu;
  if (GlowaStosu) GlowaStosu->poprzedni = e;
  GlowaStosu = e;
}

std::string TStosNapisow::PobierzZeStosu() {
  // The cursor is null until Przewin, so nothing replays before it.
  if (!KursorStosu) return {};
  std::string napis = KursorStosu->napis;
  KursorStosu = KursorStosu->poprzedni;
  return napis;
}

}  // namespace travo
