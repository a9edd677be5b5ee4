// The store of untranslated window texts: recorded once, replayed on every
// later translation pass so that each pass starts from the Polish texts.
#pragma once

#include <string>

namespace travo {

// One recorded text, linked both ways.
struct TElementStosu {
  std::string napis;
  TElementStosu* nastepny = nullptr;   // the element recorded just before this one
  TElementStosu* poprzedni = nullptr;  // the element recorded just after this one
};

class TStosNapisow {
 public:
  TStosNapisow() = default;
  TStosNapisow(const TStosNapisow&) = delete;
  TStosNapisow& operator=(const TStosNapisow&) = delete;
  ~TStosNapisow();

  // Records one text after the ones already recorded; an allocation failure
  // records nothing.
  void PolozNaStosie(std::string napis);
  // The next recorded text in recording order, or the empty text after the last.
  std::string PobierzZeStosu();
  // Replay starts again from the first recorded text.
  void Przewin() { KursorStosu = DnoStosu; }

  const TElementStosu* Glowa() const { return GlowaStosu; }
  const TElementStosu* Dno() const { return DnoStosu; }
  const TElementStosu* Kursor() const { return KursorStosu; }

 private:
  TElementStosu* GlowaStosu = nullptr;   // most recently recorded
  TElementStosu* DnoStosu = nullptr;     // first ever recorded
  TElementStosu* KursorStosu = nullptr;  // next to replay
};

}  // namespace travo
