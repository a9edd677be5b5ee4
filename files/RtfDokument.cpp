// Collecting the runs that the RTF reader reports into paragraphs.
#include "files/RtfDokument.h"

#include "files/TekstDokumentu.h"

namespace travo {

namespace {

// Receives the runs that CzytajRtf reports and appends them to the current paragraph, which goes
// into the caller's vector at each paragraph end. Zakoncz must be called once reading has
// finished.
class TOdbiorcaDokumentu : public TOdbiorcaRtf {
 public:
  explicit TOdbiorcaDokumentu(std::vector<TAkapitDokumentu>& akapity) : akapity_(akapity) {}

  void Tekst(std::string_view t, const TStanZnakow& z, const TStanAkapitu& a) override {
    // A hidden run leaves behind neither its text nor its paragraph state.
    if (z.Ukryty) return;
    biezacy_.Akapit = a;
    Dopisz(t, z);
  }
  // The paragraph takes the formatting in force at its end, as RTF defines.
  void KoniecAkapitu(const TStanAkapitu& a) override {
    biezacy_.Akapit = a;
    akapity_.push_back(std::move(biezacy_));
    biezacy_ = TAkapitDokumentu{};
  }
  // A line break takes the character state of the last piece written, so it usually joins that
  // run. Before any text, it uses the default state.
  void KoniecWiersza() override { Dopisz("\n", ostatnie_); }
  void Tabulator(const TStanZnakow& z) override { Dopisz("\t", z); }

  // Text after the last paragraph mark is a paragraph of its own.
  void Zakoncz() {
    if (!biezacy_.Fragmenty.empty()) akapity_.push_back(std::move(biezacy_));
  }

 private:
  void Dopisz(std::string_view t, const TStanZnakow& z) {
    ostatnie_ = z;
    auto& f = biezacy_.Fragmenty;
    // Consecutive pieces in an equal character state merge into one fragment. For example, "ab"
    // followed by a tab in the same state becomes "ab\t".
    if (!f.empty() && f.back().Znaki == z) {
      f.back().Tekst += t;
      return;
    }
    f.push_back(TFragmentDokumentu{std::string(t), z});
  }

  std::vector<TAkapitDokumentu>& akapity_;
  TAkapitDokumentu biezacy_;
  TStanZnakow ostatnie_;
};

}  // namespace

const TKolorRtf* TDokumentRtf::Kolor(int indeks) const {
  // Index 0, and any index at or past the table size, gives null.
  if (indeks <= 0 || static_cast<size_t>(indeks) >= Naglowek.Kolory.size()) return nullptr;
  const TKolorRtf& k = Naglowek.Kolory[static_cast<size_t>(indeks)];
  return k.Automatyczny ? nullptr : &k;
}

std::string TDokumentRtf::NazwaFontu(int numer) const {
  const TFontRtf* f = Naglowek.Font(numer);
  return f != nullptr ? f->Nazwa : std::string();
}

std::string TDokumentRtf::Tekst() const {
  std::string t;
  for (size_t i = 0; i < Akapity.size(); ++i) {
    // The separator goes only between paragraphs. For example, paragraphs "a" and "" give "a\n".
    if (i > 0) t += '\n';
    for (const auto& f : Akapity[i].Fragmenty) t += f.Tekst;
  }
  return t;
}

bool CzytajDokumentRtf(std::string_view rtf, TDokumentRtf& dokument) {
  try {
    TDokumentRtf wynik;
    TOdbiorcaDokumentu odbiorca(wynik.Akapity);
    if (!CzytajRtf(rtf, odbiorca, &wynik.Naglowek)) return false;
    // Keeps the text after the last paragraph mark. `dokument` is assigned only after all of this
    // succeeds, so a false return leaves it as it was.
    odbiorca.Zakoncz();
    dokument = std::move(wynik);
    return true;
  } catch (...) {
    return false;  // out of memory on a pathological file
  }
}

TDokumentRtf DokumentZwykly(std::string_view bajty) {
  TDokumentRtf d;
  for (auto& wiersz : PodzielNaWiersze(TekstZwykly(bajty))) {
    TAkapitDokumentu a;
    // An empty line becomes a paragraph with no fragments, so fragment text stays non-empty.
    if (!wiersz.empty()) a.Fragmenty.push_back(TFragmentDokumentu{std::move(wiersz), TStanZnakow{}});
    d.Akapity.push_back(std::move(a));
  }
  return d;
}

bool WczytajDokument(const std::string& sciezka, TDokumentRtf& dokument) {
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return false;
  try {
    if (CzytajDokumentRtf(bajty, dokument)) return true;
    dokument = DokumentZwykly(bajty);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace travo
