// The message catalogue: named, translatable texts that code reads at the
// moment of use (note lines, questions, messages, report headings).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

struct TJezyk;

// One catalogue entry: its name, its current text (Polish by default,
// replaced by translation) and its hint, with the Polish originals that
// every translation starts from.
struct TWpisZasobnika {
  std::string Nazwa;
  std::string Tekst;
  std::string Podpowiedz;
  std::string Domyslny;            // Polish default text, also the translation key
  std::string DomyslnaPodpowiedz;  // Polish default hint (empty for every entry)
};

class TZasobnikRoboczy {
 public:
  // Name and Polish caption of the window that holds the catalogue.
  static constexpr std::string_view kNazwaOkna = "FormRoboczy";
  static constexpr std::string_view kDomyslnyTytul = "Okienko robocze";

  // Filled with every entry and its Polish default text.
  TZasobnikRoboczy();

  // The current text of an entry; the empty text for an unknown name.
  const std::string& Tekst(std::string_view nazwa) const;
  // Replaces an entry's text (translation); false for an unknown name.
  bool UstawTekst(std::string_view nazwa, std::string tekst);

  const std::vector<TWpisZasobnika>& Wpisy() const { return wpisy_; }
  const std::string& Tytul() const { return tytul_; }
  const std::string& PodpowiedzOkna() const { return podpowiedzOkna_; }

  // Translates every entry (text under its name, hint under name + "(Hint)"),
  // then the window's caption and hint, always starting from the Polish
  // defaults, so switching languages never translates a translation. An
  // entry without a translation shows its default. Texts missing from the
  // loaded language file are appended to it, as for every window.
  void Przetlumacz(const TJezyk& jezyk);
  // Every text back to its Polish default.
  void PrzywrocDomyslne();

 private:
  std::vector<TWpisZasobnika> wpisy_;
  std::string tytul_{kDomyslnyTytul};
  std::string podpowiedzOkna_;
};

}  // namespace travo
