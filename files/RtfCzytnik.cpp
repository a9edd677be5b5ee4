// Rich Text Format interpreter: groups on an explicit stack, destinations,
// character decoding and the character and paragraph state of text runs.
#include "files/RtfCzytnik.h"

#include <algorithm>

#include "files/RtfLeksem.h"
#include "files/RtfSlowa.h"

namespace travo {

namespace {

// Groups nested deeper than this share the state of the deepest one kept:
// real documents nest a few dozen levels, and the stack must stay bounded.
constexpr size_t kMaxGlebokosc = 1024;
// Font and colour tables longer than this are cut short; real ones hold tens of entries.
constexpr size_t kMaxWpisowTabeli = 4096;

enum class TCel { Tekst, Pomin, Fonty, Kolory };

struct TGrupa {
  TCel Cel = TCel::Tekst;
  // Where the text of a \ud goes: the destination around the \upr that holds
  // it; skipped everywhere else.
  TCel CelUnicode = TCel::Tekst;
  TStanZnakow Znaki;
  TStanAkapitu Akapit;
  int Uc = 1;  // fallback characters after \u
};

class TInterpreterRtf {
 public:
  TInterpreterRtf(TOdbiorcaRtf& odbiorca, TNaglowekRtf& naglowek) : odbiorca_(odbiorca), n_(naglowek) {}

  void Czytaj(std::string_view rtf);

 private:
  TGrupa& G() { return stos_.back(); }
  void Otworz();
  bool Zamknij();  // false when the outermost group has closed
  void Slowo(const TLeksem& l);
  void Cel(TSlowoRtf s);
  void Symbol(char c);
  void TekstZrodla(std::string_view bajty);
  void Bajt(unsigned char b);
  void Unicode(int32_t n);
  void Znak(char32_t z);
  void ZamknijSurogat();
  void Formatowanie(TSlowoRtf s, const TLeksem& l);
  void Zdarzenie(TSlowoRtf s);
  void Wypisz();
  void ZakonczFont();
  TStronaKodowa StronaFontu(int numer);
  TStronaKodowa StronaZestawu(int zestawZnakow) const;
  bool Pomijaj();

  TOdbiorcaRtf& odbiorca_;
  TNaglowekRtf& n_;
  std::vector<TGrupa> stos_;
  size_t nadmiar_ = 0;         // groups opened beyond kMaxGlebokosc
  bool gwiazdka_ = false;      // \* seen: an unknown destination that follows is skipped
  int doPominiecia_ = 0;       // fallback characters of the last \u still to skip
  char16_t gornySurogat_ = 0;  // first half of a surrogate pair from \u
  std::string bufor_;          // text not yet reported
  TStanZnakow buforZnaki_;
  TStanAkapitu buforAkapit_;
  TFontRtf font_;  // font-table entry being read
  bool fontOtwarty_ = false;
  TKolorRtf kolor_;
  // The character set of the last font asked for, valid while the table is unchanged.
  int zestawFont_ = -1;
  size_t zestawLiczbaFontow_ = 0;
  int zestawWynik_ = -1;
};

void TInterpreterRtf::Czytaj(std::string_view rtf) {
  TLekserRtf lekser(rtf);
  bool wGrupie = false;  // text before the first brace is not part of the document
  bool koniec = false;   // the outermost group has closed; what follows is not part of the document
  for (TLeksem l = lekser.Nastepny(); !koniec && l.Rodzaj != TRodzajLeksemu::Koniec; l = lekser.Nastepny()) {
    const bool gwiazdka = gwiazdka_;
    gwiazdka_ = false;
    switch (l.Rodzaj) {
      case TRodzajLeksemu::OtwarcieGrupy:
        if (!wGrupie) {
          wGrupie = true;
          stos_.emplace_back();
        } else {
          Otworz();
        }
        break;
      case TRodzajLeksemu::ZamkniecieGrupy:
        koniec = wGrupie && !Zamknij();
        break;
      case TRodzajLeksemu::SlowoSterujace:
        if (!wGrupie) break;
        if (l.Tresc == "ud") {
          Cel(TSlowoRtf::TekstUnicode);  // may lead out of the skipped ANSI copy in \upr
          break;
        }
        if (gwiazdka && G().Cel != TCel::Pomin) {
          const TSlowoRtf s = SlowoRtf(l.Tresc).Slowo;
          Cel(s == TSlowoRtf::TabelaFontow || s == TSlowoRtf::TabelaKolorow ? s : TSlowoRtf::PominietyCel);
          break;
        }
        Slowo(l);
        break;
      case TRodzajLeksemu::SymbolSterujacy:
        if (wGrupie) Symbol(l.Tresc.empty() ? '\0' : l.Tresc[0]);
        break;
      case TRodzajLeksemu::ZnakHex:
        if (wGrupie && !Pomijaj()) Bajt(l.Bajt);
        break;
      case TRodzajLeksemu::Tekst:
        if (wGrupie) TekstZrodla(l.Tresc);
        break;
      case TRodzajLeksemu::DaneBinarne:
        break;  // pictures and objects: nothing to show as text
      case TRodzajLeksemu::Koniec:
        break;
    }
  }
  // Also a truncated document reports what was read.
  if (fontOtwarty_) ZakonczFont();
  ZamknijSurogat();
  Wypisz();
}

void TInterpreterRtf::Otworz() {
  doPominiecia_ = 0;
  if (stos_.size() >= kMaxGlebokosc) {
    ++nadmiar_;
    return;
  }
  stos_.push_back(G());
}

bool TInterpreterRtf::Zamknij() {
  doPominiecia_ = 0;
  if (nadmiar_ > 0) {
    --nadmiar_;
    return true;
  }
  // The outermost group stays on the stack, so that its state is at hand to the end.
  if (stos_.size() == 1) return false;
  const TCel cel = G().Cel;
  if (cel == TCel::Fonty && fontOtwarty_) ZakonczFont();
  stos_.pop_back();
  if ((cel == TCel::Fonty || cel == TCel::Kolory) && G().Cel != cel) odbiorca_.Tabele(n_);
  return true;
}

bool TInterpreterRtf::Pomijaj() {
  if (doPominiecia_ <= 0) return false;
  --doPominiecia_;
  return true;
}

void TInterpreterRtf::Cel(TSlowoRtf s) {
  TGrupa& g = G();
  switch (s) {
    case TSlowoRtf::TabelaFontow:
      g.Cel = g.CelUnicode = TCel::Fonty;
      break;
    case TSlowoRtf::TabelaKolorow:
      g.Cel = g.CelUnicode = TCel::Kolory;
      kolor_ = TKolorRtf{};
      break;
    case TSlowoRtf::TekstAnsi:
      g.CelUnicode = g.Cel;
      g.Cel = TCel::Pomin;
      break;
    case TSlowoRtf::TekstUnicode:
      g.Cel = g.CelUnicode;
      break;
    default:
      g.Cel = g.CelUnicode = TCel::Pomin;
      break;
  }
}

void TInterpreterRtf::Slowo(const TLeksem& l) {
  if (G().Cel == TCel::Pomin) return;
  const TOpisSlowaRtf opis = SlowoRtf(l.Tresc);
  if (opis.Slowo == TSlowoRtf::Unicode) {
    if (l.MaParametr) Unicode(l.Parametr);
    return;
  }
  if (Pomijaj()) return;  // a control word in place of a fallback character
  switch (opis.Slowo) {
    case TSlowoRtf::Nieznane:
      return;
    case TSlowoRtf::TabelaFontow:
    case TSlowoRtf::TabelaKolorow:
    case TSlowoRtf::PominietyCel:
    case TSlowoRtf::TekstAnsi:
    case TSlowoRtf::TekstUnicode:
      Cel(opis.Slowo);
      return;
    case TSlowoRtf::Znak:
      if (G().Cel == TCel::Tekst) Znak(opis.Znak);
      return;
    case TSlowoRtf::KoniecAkapitu:
    case TSlowoRtf::KoniecWiersza:
    case TSlowoRtf::Tabulator:
    case TSlowoRtf::KoniecStrony:
      if (G().Cel == TCel::Tekst) Zdarzenie(opis.Slowo);
      return;
    default:
      Formatowanie(opis.Slowo, l);
      return;
  }
}

void TInterpreterRtf::Formatowanie(TSlowoRtf s, const TLeksem& l) {
  TStanZnakow& z = G().Znaki;
  TStanAkapitu& a = G().Akapit;
  const int p = l.Parametr;
  const bool wlacz = !l.MaParametr || p != 0;  // \b on, \b0 off
  // clang-format off
  switch (s) {
    case TSlowoRtf::Ansi:
      if (!n_.StronaZadeklarowana) n_.StronaKodowa = TStronaKodowa::Windows1252;
      break;
    case TSlowoRtf::StronaKodowa:
      if (l.MaParametr && StronaKodowaONumerze(p, n_.StronaKodowa)) n_.StronaZadeklarowana = true;
      break;
    case TSlowoRtf::FontDomyslny: n_.FontDomyslny = p; z.Font = p; break;
    case TSlowoRtf::ZestawZnakow: font_.ZestawZnakow = p; break;
    case TSlowoRtf::Czerwony: kolor_.Automatyczny = false; kolor_.Czerwony = std::clamp(p, 0, 255); break;
    case TSlowoRtf::Zielony: kolor_.Automatyczny = false; kolor_.Zielony = std::clamp(p, 0, 255); break;
    case TSlowoRtf::Niebieski: kolor_.Automatyczny = false; kolor_.Niebieski = std::clamp(p, 0, 255); break;
    case TSlowoRtf::DlugoscZastepstwa: G().Uc = std::clamp(p, 0, 16); break;
    case TSlowoRtf::Bez: z = TStanZnakow{}; z.Font = n_.FontDomyslny; break;
    case TSlowoRtf::Font:
      if (G().Cel != TCel::Fonty) {
        z.Font = p;
        break;
      }
      if (fontOtwarty_) ZakonczFont();
      font_ = TFontRtf{};
      font_.Numer = p;
      fontOtwarty_ = true;
      break;
    case TSlowoRtf::Rozmiar: if (p > 0) z.RozmiarPolpunkty = std::min(p, 3276); break;
    case TSlowoRtf::Kolor: z.Kolor = std::max(p, 0); break;
    case TSlowoRtf::Pogrubienie: z.Pogrubienie = wlacz; break;
    case TSlowoRtf::Kursywa: z.Kursywa = wlacz; break;
    case TSlowoRtf::Podkreslenie: z.Podkreslenie = wlacz; break;
    case TSlowoRtf::BezPodkreslenia: z.Podkreslenie = false; break;
    case TSlowoRtf::Przekreslenie: z.Przekreslenie = wlacz; break;
    case TSlowoRtf::Ukryty: z.Ukryty = wlacz; break;
    case TSlowoRtf::IndeksGorny: z.Indeks = 1; break;
    case TSlowoRtf::IndeksDolny: z.Indeks = -1; break;
    case TSlowoRtf::BezIndeksu: z.Indeks = 0; break;
    case TSlowoRtf::Akapit: a = TStanAkapitu{}; break;
    case TSlowoRtf::DoLewej: a.Wyrownanie = TWyrownanie::DoLewej; break;
    case TSlowoRtf::Srodek: a.Wyrownanie = TWyrownanie::Srodek; break;
    case TSlowoRtf::DoPrawej: a.Wyrownanie = TWyrownanie::DoPrawej; break;
    case TSlowoRtf::Wyjustowane: a.Wyrownanie = TWyrownanie::Wyjustowane; break;
    case TSlowoRtf::WciecieLewe: a.WciecieLewe = p; break;
    case TSlowoRtf::WcieciePrawe: a.WcieciePrawe = p; break;
    case TSlowoRtf::WciecieAkapitu: a.WciecieAkapitu = p; break;
    case TSlowoRtf::OdstepPrzed: a.OdstepPrzed = std::max(p, 0); break;
    case TSlowoRtf::OdstepPo: a.OdstepPo = std::max(p, 0); break;
    default: break;
  }
  // clang-format on
}

void TInterpreterRtf::Zdarzenie(TSlowoRtf s) {
  ZamknijSurogat();
  Wypisz();
  switch (s) {
    case TSlowoRtf::KoniecAkapitu:
      odbiorca_.KoniecAkapitu(G().Akapit);
      break;
    case TSlowoRtf::KoniecWiersza:
      odbiorca_.KoniecWiersza();
      break;
    case TSlowoRtf::Tabulator:
      odbiorca_.Tabulator(G().Znaki);
      break;
    default:
      odbiorca_.KoniecStrony();
      break;
  }
}

void TInterpreterRtf::Symbol(char c) {
  if (G().Cel == TCel::Pomin) return;
  if (c == '*') {
    gwiazdka_ = true;
    return;
  }
  if (Pomijaj()) return;
  switch (c) {
    case '\\':
    case '{':
    case '}':
      Bajt(static_cast<unsigned char>(c));  // ASCII is the same in every code page
      break;
    case '~':
      Znak(0x00A0);
      break;  // non-breaking space
    case '_':
      Znak('-');
      break;  // non-breaking hyphen, shown as a hyphen
    case '\r':
    case '\n':
      if (G().Cel == TCel::Tekst) Zdarzenie(TSlowoRtf::KoniecAkapitu);  // a backslash before a line end
      break;
    default:
      break;  // \- optional hyphen, \: index subentry, \| formula: nothing visible
  }
}

void TInterpreterRtf::TekstZrodla(std::string_view bajty) {
  if (G().Cel == TCel::Pomin) return;
  for (const char c : bajty) {
    if (Pomijaj()) continue;
    if (c == '\t') {
      if (G().Cel == TCel::Tekst) Zdarzenie(TSlowoRtf::Tabulator);
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      Bajt(static_cast<unsigned char>(c));
    }
  }
}

void TInterpreterRtf::Bajt(unsigned char b) {
  if (G().Cel == TCel::Pomin) return;
  if (G().Cel == TCel::Kolory) {
    if (b == ';') {
      if (n_.Kolory.size() < kMaxWpisowTabeli) n_.Kolory.push_back(kolor_);
      kolor_ = TKolorRtf{};
    }
    return;
  }
  if (G().Cel == TCel::Fonty) {
    if (b == ';') {
      if (fontOtwarty_) ZakonczFont();
      return;
    }
    if (!fontOtwarty_) return;
    DopiszUtf8(font_.Nazwa, ZnakStronyKodowej(b, StronaZestawu(font_.ZestawZnakow)));
    return;
  }
  Znak(ZnakStronyKodowej(b, StronaFontu(G().Znaki.Font)));
}

void TInterpreterRtf::Unicode(int32_t n) {
  doPominiecia_ = G().Uc;
  if (n < -32768 || n > 65535) return;  // not a UTF-16 unit: nothing to show
  // Parameters are signed 16-bit: characters above U+7FFF come negative.
  const char16_t j = static_cast<char16_t>(n < 0 ? n + 65536 : n);
  if (j >= 0xD800 && j <= 0xDBFF) {
    ZamknijSurogat();
    gornySurogat_ = j;
    return;
  }
  if (j >= 0xDC00 && j <= 0xDFFF) {
    const char16_t gorny = gornySurogat_;
    gornySurogat_ = 0;
    Znak(gorny != 0 ? 0x10000 + ((char32_t{gorny} - 0xD800) << 10) + (j - 0xDC00) : kZnakZastepczy);
    return;
  }
  Znak(j);
}

// A first half of a surrogate pair that no second half follows stands for U+FFFD.
void TInterpreterRtf::ZamknijSurogat() {
  if (gornySurogat_ == 0) return;
  gornySurogat_ = 0;
  Znak(kZnakZastepczy);
}

void TInterpreterRtf::Znak(char32_t z) {
  ZamknijSurogat();
  TGrupa& g = G();
  if (g.Cel == TCel::Fonty) {
    if (fontOtwarty_) DopiszUtf8(font_.Nazwa, z);
    return;
  }
  if (g.Cel != TCel::Tekst) return;
  if (!bufor_.empty() && (!(buforZnaki_ == g.Znaki) || !(buforAkapit_ == g.Akapit))) Wypisz();
  buforZnaki_ = g.Znaki;
  buforAkapit_ = g.Akapit;
  DopiszUtf8(bufor_, z);
}

void TInterpreterRtf::Wypisz() {
  if (bufor_.empty()) return;
  odbiorca_.Tekst(bufor_, buforZnaki_, buforAkapit_);
  bufor_.clear();
}

void TInterpreterRtf::ZakonczFont() {
  fontOtwarty_ = false;
  const auto poczatek = font_.Nazwa.find_first_not_of(' ');
  font_.Nazwa = poczatek == std::string::npos ? "" : font_.Nazwa.substr(poczatek);
  while (!font_.Nazwa.empty() && font_.Nazwa.back() == ' ') font_.Nazwa.pop_back();
  if (n_.Fonty.size() < kMaxWpisowTabeli) n_.Fonty.push_back(font_);
  font_ = TFontRtf{};
}

// The character set of a font decides the code page of its \'hh bytes when
// it is Central European (238). Any other set falls back to the document's
// code page: writers often leave the set at 0 (western) in documents that
// declare 1250, and sets we hold no table for are best read that way too.
TStronaKodowa TInterpreterRtf::StronaZestawu(int zestawZnakow) const {
  return zestawZnakow == 238 ? TStronaKodowa::Windows1250 : n_.StronaKodowa;
}

TStronaKodowa TInterpreterRtf::StronaFontu(int numer) {
  if (numer != zestawFont_ || n_.Fonty.size() != zestawLiczbaFontow_) {
    const TFontRtf* f = n_.Font(numer);
    zestawFont_ = numer;
    zestawLiczbaFontow_ = n_.Fonty.size();
    zestawWynik_ = f != nullptr ? f->ZestawZnakow : -1;
  }
  return StronaZestawu(zestawWynik_);
}

}  // namespace

const TFontRtf* TNaglowekRtf::Font(int numer) const {
  if (zaindeksowane_ > Fonty.size()) {  // the table was cut or cleared since
    indeksFontow_.clear();
    zaindeksowane_ = 0;
  }
  for (; zaindeksowane_ < Fonty.size(); ++zaindeksowane_)
    indeksFontow_.emplace(Fonty[zaindeksowane_].Numer, zaindeksowane_);
  const auto it = indeksFontow_.find(numer);
  return it == indeksFontow_.end() ? nullptr : &Fonty[it->second];
}

bool JestRtf(std::string_view b) {
  if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
  while (!b.empty() && (b[0] == ' ' || b[0] == '\t' || b[0] == '\r' || b[0] == '\n')) b.remove_prefix(1);
  return b.substr(0, 5) == "{\\rtf";
}

bool CzytajRtf(std::string_view rtf, TOdbiorcaRtf& odbiorca, TNaglowekRtf* naglowek) {
  if (!JestRtf(rtf)) return false;
  TNaglowekRtf wlasny;
  TInterpreterRtf interpreter(odbiorca, naglowek != nullptr ? *naglowek : wlasny);
  interpreter.Czytaj(rtf);
  return true;
}

}  // namespace travo
