// JSON written as it goes: numbers by std::to_chars (the shortest text that
// reads back to the same double, whatever the locale), strings escaped, objects
// and arrays indented by four spaces. Nothing is built in memory but the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// The shortest text that reads back to `v`; empty for a value that is not finite.
std::string LiczbaDokladna(double v);
// `v` as a JSON number (−0 as 0); "null" for a value that is not finite, which JSON cannot hold.
std::string JsonLiczba(double v);
// UTF-8 text as a JSON string: quoted, with quotes, backslashes and control bytes escaped.
std::string JsonNapis(std::string_view s);

// The text goes at the end of `cel`; while a value is open, `cel` may also
// hold room for what comes next. The text is whole in `cel`, and nothing
// after it, once the outermost object or array is closed (or the writer is
// gone).
class TPisarzJson {
 public:
  explicit TPisarzJson(std::string& cel) : s_(cel), dl_(cel.size()) {}
  ~TPisarzJson();
  TPisarzJson(const TPisarzJson&) = delete;
  TPisarzJson& operator=(const TPisarzJson&) = delete;

  TPisarzJson& Obiekt() { return Otworz('{', '}'); }
  TPisarzJson& Tablica() { return Otworz('[', ']'); }
  // Closes the innermost object or array.
  TPisarzJson& Koniec();
  // The key of the next value of an object.
  TPisarzJson& Klucz(std::string_view k);
  // As JsonLiczba, written straight into the text.
  TPisarzJson& Liczba(double v);
  TPisarzJson& Calkowita(long long v);
  TPisarzJson& Logiczna(bool v) { return Wartosc(v ? "true" : "false"); }
  TPisarzJson& Napis(std::string_view v) { return Wartosc(JsonNapis(v)); }

 private:
  struct TPoziom {
    char zamkniecie;
    bool puste = true;
  };
  TPisarzJson& Otworz(char otwarcie, char zamkniecie);
  TPisarzJson& Wartosc(std::string_view tekst);
  // Before a value: the comma after the previous one and the new line's indent,
  // unless a key has just been written.
  void Oddziel();
  // A line end and the indent of the current level, after a comma when asked.
  void Wciecie(bool przecinek);
  // Room for `n` more characters after the text. The pieces are copied into
  // it whole: std::string's own append copies a short piece of bounded
  // length with a string instruction whose start-up costs more than the copy.
  char* Miejsce(std::size_t n);
  void Dopisz(std::string_view tekst);

  std::string& s_;
  std::size_t dl_;  // the length of the text in s_; what follows is room
  std::vector<TPoziom> poziomy_;
  bool poKluczu_ = false;
};

}  // namespace travo
