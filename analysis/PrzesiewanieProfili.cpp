// Profile screening: the beam analysed once with unit stiffness, every profile's envelopes as weighted sums.
#include "analysis/PrzesiewanieProfili.h"

#include <algorithm>
#include <cmath>

#include "analysis/Obliczenia.h"

namespace travo {

namespace {

// How far the sums may stray from a profile's own analysis, relative to the
// size of the results. The profile's analysis is refined to about eleven
// digits; the unit-stiffness analysis behind the sums is not (it would cost a
// third more and the margin allows for it), and its round-off grows with the
// beam, elements of 1 mm beside spans of metres: about 1e-9 of the largest
// value on short beams on several supports, up to 1e-3 on long cantilevers.
// The margin is therefore measured on each beam, on a profile whose own
// analysis is at hand, and taken a thousand times over, never below 1e-4.
constexpr double kKrotnoscZapasu = 1000;
constexpr double kMinZapas = 1e-4;

// The bounds of an ordinary profile. Inside them its full analysis completes
// (no pivot near zero, nothing near overflow or the 1e38 diagonal notice) and
// computes a stress; anything else is left to the full analysis.
constexpr double kMinJ = 1e-16, kMaxJ = 1;  // m⁴
constexpr double kMinA = 1e-12, kMaxA = 1;  // m²
constexpr double kMaxMasa = 1e7;            // N/m
constexpr double kMinW = 1e-12, kMaxW = 1;  // m³

bool W(double v, double od, double doo) {
  return v >= od && v <= doo;  // NaN fails
}

// The permanent value raised by the variable loads' positive parts and
// lowered by their negative parts, as the envelopes merge them; the larger
// magnitude of the two.
inline double Obwiednia(double stala, double dodatnie, double ujemne) {
  return std::max(std::fabs(stala + dodatnie), std::fabs(stala + ujemne));
}

}  // namespace

TPrzesiewanieProfili::TPrzesiewanieProfili() : obl_(std::make_unique<TObliczenia>()) {}
TPrzesiewanieProfili::~TPrzesiewanieProfili() = default;

bool TPrzesiewanieProfili::Przygotuj(const TAnalizaDanychArkuszy& model, const TObliczenia& ocena,
                                     const TRekordBazyDanych& profil, bool zmienneNiezalezne) {
  gotowe_ = false;
  try {
    TObliczenia& o = *obl_;
    o.ModelMES.Doprecyzowanie = false;
    const auto generuj = [&](double q) {
      double ciezar = 0;
      return o.GenerujTabObl(model.DlugoscBelki, model.TabPodpor, model.TabObcSkupionych,
                             model.TabObcRozlozonych, q, ciezar);
    };
    // The self weight's loads: the permanent loads with 1 N/m less the same
    // without it (the second generation keeps the nodes).
    if (!generuj(1.0)) return false;
    const std::int32_t n = o.LiczbaWezlowObl;
    TPrzypadekMES ciezar;
    ciezar.Obciazenia.resize(3 * static_cast<std::size_t>(n) + 1);
    o.UstawObciazenia(true, ciezar.Obciazenia);
    if (!generuj(0.0) || o.LiczbaWezlowObl != n) return false;
    if (!o.UkladNiezmienny(1.0, 1.0) || !o.ZbudujModelMES(1.0, 1.0, 1.0)) return false;
    o.UstawObciazenia(true, o.ModelMES.Obciazenia);
    for (std::size_t i = 0; i < ciezar.Obciazenia.size(); ++i)
      ciezar.Obciazenia[i] -= o.ModelMES.Obciazenia[i];
    if (ocena.LiczbaWezlowObl != n) return false;
    gotowe_ = Rozwiaz(ciezar, zmienneNiezalezne ? &ocena : nullptr, kModulYounga * profil.MomentJx_m4) &&
              Kalibruj(ocena, profil);
  } catch (const std::exception&) {
    gotowe_ = false;
  }
  return gotowe_;
}

// The cases on one factorisation: the fixed permanent loads (in the model)
// and the unit self weight together, then the variable loads all together.
// Variable loads one by one are not solved again: the evaluation
// `niezalezne` of a profile of stiffness EJ has solved each of them on the
// same nodes, and on a straight beam of one section its moments are those of
// unit stiffness and its deflections EJ times smaller.
bool TPrzesiewanieProfili::Rozwiaz(TPrzypadekMES& ciezar, const TObliczenia* niezalezne, double EJ) {
  TObliczenia& o = *obl_;
  TModelMES& m = o.ModelMES;
  const TModelMES::TWynikDwoch wynik = m.Oblicz(ciezar);
  if (!wynik.pierwszy || !wynik.drugi) return false;
  ZapiszPrzypadek(0);
  if (!m.Przyjmij(ciezar)) return false;
  ZapiszPrzypadek(1);
  const auto n = static_cast<std::size_t>(o.LiczbaWezlowObl);
  for (int c : {2, 3}) {
    w_[c].assign(n, 0.0);
    m_[c].assign(2 * n, 0.0);
  }
  if (niezalezne == nullptr) {
    o.UstawObciazenia(false, m.Obciazenia);
    if (!m.ObliczPonownie()) return false;
    DodajZmienny(m.Przemieszczenia.data(), m.M1.data(), m.M2.data());
  } else {
    if (!(EJ > 0) || !std::isfinite(EJ)) return false;
    for (const TPrzypadekMES& p : niezalezne->PrzypadkiNiezalezne()) {
      if (p.Przemieszczenia.size() < 3 * n + 1 || p.M1.size() < n || p.M2.size() < n) return false;
      DodajZmienny(p.Przemieszczenia.data(), p.M1.data(), p.M2.data(), EJ);
    }
  }
  maksW_[2] = maksM_[2] = 0;
  for (std::size_t i = 0; i < n; ++i) maksW_[2] = std::max(maksW_[2], w_[2][i] - w_[3][i]);
  for (std::size_t i = 0; i < 2 * n; ++i) maksM_[2] = std::max(maksM_[2], m_[2][i] - m_[3][i]);
  WyznaczPrzesla();
  return std::isfinite(maksW_[2]) && std::isfinite(maksM_[2]);
}

// Node values of a solved case, read as the envelopes read them: deflection
// downwards in mm, sagging moments just left and right of a node.
void TPrzesiewanieProfili::ZapiszWartosci(const double* x, const double* M1, const double* M2,
                                          std::vector<double>& w, std::vector<double>& mom) const {
  const std::int32_t n = obl_->LiczbaWezlowObl;
  w.resize(static_cast<std::size_t>(n));
  mom.resize(2 * static_cast<std::size_t>(n));
  for (std::int32_t k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    w[i] = -1000.0 * x[3 * k - 1];
    mom[2 * i] = k > 1 ? -M2[i] : 0.0;
    mom[2 * i + 1] = k < n ? M1[i + 1] : 0.0;
  }
}

// The permanent part the model holds, with its largest magnitudes.
void TPrzesiewanieProfili::ZapiszPrzypadek(int przypadek) {
  const TModelMES& m = obl_->ModelMES;
  std::vector<double>& w = w_[przypadek];
  std::vector<double>& mom = m_[przypadek];
  ZapiszWartosci(m.Przemieszczenia.data(), m.M1.data(), m.M2.data(), w, mom);
  double maksW = 0, maksM = 0;
  for (const double v : w) maksW = std::max(maksW, std::fabs(v));
  for (const double v : mom) maksM = std::max(maksM, std::fabs(v));
  maksW_[przypadek] = maksW;
  maksM_[przypadek] = maksM;
}

// A variable case joins the positive or the negative sums, value by value;
// its deflections are those of a stiffness EJ.
void TPrzesiewanieProfili::DodajZmienny(const double* x, const double* M1, const double* M2, double EJ) {
  ZapiszWartosci(x, M1, M2, wPrzypadku_, mPrzypadku_);
  if (EJ != 1.0)
    for (double& w : wPrzypadku_) w *= EJ;
  const auto dodaj = [](const std::vector<double>& v, std::vector<double>& plus, std::vector<double>& minus) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      plus[i] += std::max(v[i], 0.0);
      minus[i] += std::min(v[i], 0.0);
    }
  };
  dodaj(wPrzypadku_, w_[2], w_[3]);
  dodaj(mPrzypadku_, m_[2], m_[3]);
}

// Spans as the deflection check takes them: from a support, or the beam
// start, to the next support or the beam end; the closing node belongs to the
// span it closes.
void TPrzesiewanieProfili::WyznaczPrzesla() {
  const TObliczenia& o = *obl_;
  const auto RL = static_cast<std::int32_t>(o.TabObl.size()) - 1;
  przesla_.clear();
  std::int32_t d = 0, pierwszy = 0;
  for (std::int32_t k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const std::int32_t x = o.PozycjaWezla(k);
    if (!(o.Wezel(k)->podpora || x == RL)) continue;
    if (x - d > 0) przesla_.push_back({pierwszy, k - 1, static_cast<double>(x - d)});
    d = x;
    pierwszy = k;
  }
}

bool TPrzesiewanieProfili::ProfilZwykly(const TRekordBazyDanych& p) {
  return W(p.MomentJx_m4, kMinJ, kMaxJ) && W(p.Przekroj_m2, kMinA, kMaxA) &&
         W(std::fabs(p.Masa_N_m), 0, kMaxMasa) && W(p.WskaznikWx_m3, kMinW, kMaxW) &&
         std::isfinite(p.MaxNapr_kPa);
}

double TPrzesiewanieProfili::NajwiekszyMoment(double q) const {
  const double* a = m_[0].data();
  const double* b = m_[1].data();
  const double* plus = m_[2].data();
  const double* minus = m_[3].data();
  const std::size_t ile = m_[0].size();
  double M = 0;
  for (std::size_t i = 0; i < ile; ++i) M = std::max(M, Obwiednia(a[i] + q * b[i], plus[i], minus[i]));
  return M;
}

void TPrzesiewanieProfili::UgieciaPrzesel(double q, double s, std::vector<double>& ugiecia) const {
  const double* a = w_[0].data();
  const double* b = w_[1].data();
  const double* plus = w_[2].data();
  const double* minus = w_[3].data();
  ugiecia.resize(przesla_.size());
  for (std::size_t p = 0; p < przesla_.size(); ++p) {
    double U = 0;
    for (std::int32_t i = przesla_[p].pierwszy; i <= przesla_[p].ostatni; ++i)
      U = std::max(U, Obwiednia((a[i] + q * b[i]) * s, plus[i] * s, minus[i] * s));
    ugiecia[p] = U;
  }
}

// The sizes the round-off is measured against: the sum of the magnitudes of
// the three parts, so that parts cancelling one another do not hide it.
double TPrzesiewanieProfili::SkalaMomentu(double q) const {
  return maksM_[0] + std::fabs(q) * maksM_[1] + maksM_[2];
}
double TPrzesiewanieProfili::SkalaUgiecia(double q, double s) const {
  return s * (maksW_[0] + std::fabs(q) * maksW_[1] + maksW_[2]);
}

// The margin from the profile whose whole evaluation `ocena` holds: how far
// the sums stray from it, relative to the sizes above.
bool TPrzesiewanieProfili::Kalibruj(const TObliczenia& ocena, const TRekordBazyDanych& profil) {
  zapas_ = 0;
  TOszacowanie& o = oszacowanie_;
  if (ocena.LiczbaWezlowObl != obl_->LiczbaWezlowObl || !Szacuj(profil, o)) return false;
  double M = 0;
  for (std::int32_t k = 1; k <= ocena.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *ocena.Wezel(k);
    M = std::max({M, std::fabs(r.maxMomentL), std::fabs(r.minMomentL), std::fabs(r.maxMomentP),
                  std::fabs(r.minMomentP)});
  }
  const double q = profil.Masa_N_m, s = 1.0 / (kModulYounga * profil.MomentJx_m4);
  double blad = std::fabs(M - o.Moment) / SkalaMomentu(q);
  for (const TPrzeslo& p : przesla_) {
    double U = 0;
    for (std::int32_t i = p.pierwszy; i <= p.ostatni; ++i) {
      const TRekordWezlowy& r = *ocena.Wezel(i + 1);
      U = std::max({U, std::fabs(r.maxUgiecie), std::fabs(r.minUgiecie)});
    }
    blad = std::max(blad, std::fabs(U - o.UgieciePrzesla[static_cast<std::size_t>(&p - przesla_.data())]) /
                              SkalaUgiecia(q, s));
  }
  if (!std::isfinite(blad)) return false;
  zapas_ = std::max(kMinZapas, kKrotnoscZapasu * blad);
  return true;
}

bool TPrzesiewanieProfili::Oszacuj(const TRekordBazyDanych& profil, TOszacowanie& wynik) const {
  return gotowe_ && Szacuj(profil, wynik);
}

bool TPrzesiewanieProfili::Szacuj(const TRekordBazyDanych& profil, TOszacowanie& wynik) const {
  if (!ProfilZwykly(profil)) return false;
  const double q = profil.Masa_N_m;
  const double s = 1.0 / (kModulYounga * profil.MomentJx_m4);
  wynik.Moment = NajwiekszyMoment(q);
  wynik.TolerancjaMomentu = zapas_ * SkalaMomentu(q);
  UgieciaPrzesel(q, s, wynik.UgieciePrzesla);
  wynik.DlugoscPrzesla.resize(przesla_.size());
  for (std::size_t p = 0; p < przesla_.size(); ++p) wynik.DlugoscPrzesla[p] = przesla_[p].dlugosc;
  wynik.TolerancjaUgiecia = zapas_ * SkalaUgiecia(q, s);
  return true;
}

bool TPrzesiewanieProfili::NaPewnoOdpada(const TRekordBazyDanych& profil, double x) const {
  const bool odpada = Odpada(profil, x);
  odrzucone_ += odpada ? 1 : 0;
  return odpada;
}

bool TPrzesiewanieProfili::Odpada(const TRekordBazyDanych& profil, double x) const {
  if (!(x > 0) || !std::isfinite(x) || !Oszacuj(profil, oszacowanie_)) return false;
  const TOszacowanie& o = oszacowanie_;
  // Stress: even the smallest moment the full analysis could find is too much.
  const double naprezenie = (o.Moment - o.TolerancjaMomentu) / profil.WskaznikWx_m3 / 1000;
  if (naprezenie > profil.MaxNapr_kPa) return true;
  // Deflection: a span whose ratio l/f lies below x (and above the 0.001 that
  // marks no real span) whichever deflection within the tolerance it has.
  for (std::size_t p = 0; p < o.UgieciePrzesla.size(); ++p) {
    const double f = o.UgieciePrzesla[p], l = o.DlugoscPrzesla[p];
    if (f - o.TolerancjaUgiecia > l / x && f + o.TolerancjaUgiecia < l * 1000) return true;
  }
  return false;
}

}  // namespace travo
