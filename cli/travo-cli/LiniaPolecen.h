// The command line of travo-cli: options, positional arguments and the help
// text, read without any library so that the headless commands start in
// the time of a plain C++ program. The syntax, the messages and the layout
// of --help are the ones travo-cli has always had: scripts and the manual
// page rely on them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace travo::cli {

struct TOpcjaLinii {
  // One letter is written -x, longer names --name; the first name is listed first.
  std::vector<std::string> Nazwy;
  std::string Opis;                   // the --help text, ASCII (it is wrapped by bytes)
  std::string NazwaWartosci;          // shown as <NazwaWartosci>; empty for a switch without a value
  std::vector<std::string> Domyslne;  // the values when the option is not given
};

class TLiniaPolecen {
 public:
  // Text printed after the usage line of --help.
  void UstawOpis(std::string opis) { opis_ = std::move(opis); }
  // -h/--help and --help-all (the latter kept for compatibility; both show the help).
  void DodajPomoc();
  void DodajOpcje(std::initializer_list<TOpcjaLinii> opcje);
  // A positional argument of the usage line and of the Arguments list.
  void DodajArgument(std::string nazwa, std::string opis, std::string skladnia);

  // Reads the arguments (the first is the program's name, used by Pomoc()).
  // Every argument is read even after an error; false with Blad() set for an
  // unknown option, a missing value or a value given to a switch. Arguments
  // are bytes; names and values are compared and kept as they are.
  bool Czytaj(const std::vector<std::string>& argumenty);
  std::string Blad() const;

  // True when the option of that name (or of any of its names) was given.
  bool Ustawiona(std::string_view nazwa) const;
  // The values given, in order, or the option's defaults when none was given.
  std::vector<std::string> Wartosci(std::string_view nazwa) const;
  // The last of Wartosci(), empty when there is none.
  std::string Wartosc(std::string_view nazwa) const;
  const std::vector<std::string>& Pozycyjne() const { return pozycyjne_; }
  // The options defined, in the order --help lists them.
  const std::vector<TOpcjaLinii>& Opcje() const { return opcje_; }
  // Every argument read, the program's name first.
  const std::vector<std::string>& Argumenty() const { return argumenty_; }
  bool PomocWywolana() const;

  // The --help text: usage, description, options and arguments, wrapped at 79 columns.
  std::string Pomoc() const;

 private:
  struct TArgument {
    std::string Nazwa, Opis, Skladnia;
  };
  // Index of the option with that name, or -1.
  std::ptrdiff_t Indeks(std::string_view nazwa) const;
  // Notes the option as given; false (and the name kept for the message) when there is none such.
  bool Zarejestruj(const std::string& nazwa);
  // Takes the value of a known option from `=` in the argument or from the next argument.
  bool CzytajWartosc(const std::string& nazwa, const std::string& argument, std::size_t& i,
                     const std::vector<std::string>& argumenty);

  std::string opis_;
  std::vector<TOpcjaLinii> opcje_;
  std::vector<TArgument> argumentyDef_;
  std::size_t pomoc_ = static_cast<std::size_t>(-1);

  std::vector<std::string> argumenty_;
  std::vector<std::size_t> podane_;  // indices of the options given, in order
  std::vector<std::vector<std::string>> wartosci_;
  std::vector<std::string> pozycyjne_;
  std::vector<std::string> nieznane_;
  std::string blad_;
};

// The text without white space at both ends: ASCII blanks and control
// characters 9 to 13, and the Unicode spaces and line separators (UTF-8).
std::string_view BezBialychZnakow(std::string_view tekst);

// A whole decimal number, optionally signed by + or -, nothing else (ASCII
// blanks at the ends aside); false when it is not one or does not fit.
bool CzytajCalkowita(std::string_view tekst, long long& wartosc);

}  // namespace travo::cli
