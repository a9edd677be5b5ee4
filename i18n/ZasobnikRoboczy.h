// The message catalogue: named, translatable texts that code reads at the
// moment of use (note lines, questions, messages, report headings).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// One catalogue entry: its name, its current text (Polish by default,
// replaced by translation) and its hint.
struct TWpisZasobnika {
  std::string Nazwa;
  std::string Tekst;
  std::string Podpowiedz;
};

class TZasobnikRoboczy {
 public:
  // Filled with every entry and its Polish default text.
  TZasobnikRoboczy();

  // The current text of an entry; the empty text for an unknown name.
  const std::string& Tekst(std::string_view nazwa) const;
  // Replaces an entry's text (translation); false for an unknown name.
  bool UstawTekst(std::string_view nazwa, std::string tekst);

  const std::vector<TWpisZasobnika>& Wpisy() const { return wpisy_; }

 private:
  std::vector<TWpisZasobnika> wpisy_;
};

}  // namespace travo
