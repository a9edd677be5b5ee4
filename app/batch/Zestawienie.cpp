// The batch's parallel design and its bill of materials.
#include "app/batch/Zestawienie.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace travo {

namespace {

// One worker: its own cycle (so its own analysis object), the next project
// taken from the shared counter, the row written to that project's place.
void Pracuj(const std::vector<TProjektZestawienia>& projekty, const TUstawieniaZestawienia& ustawienia,
            std::atomic<std::size_t>& nastepny, std::vector<TWierszZestawienia>& wiersze) {
  TCyklAktualizacji cykl;
  PrzygotujCykl(cykl, ustawienia);
  // fetch_add gives each index to exactly one worker, and each worker writes only its own element
  // of the presized vector, so no lock is needed. A worker stops once the counter passes the size.
  for (std::size_t i; (i = nastepny.fetch_add(1)) < projekty.size();)
    wiersze[i] = ZaprojektujProjekt(cykl, projekty[i].Sciezka, projekty[i].Plik);
}

void Dodaj(TReakcjaSkrajna& r, bool wieksza, double wartosc, std::int32_t x, std::size_t wiersz) {
  // The comparison is strict, so on a tie the reaction seen first (earlier row, then earlier
  // support) is kept.
  if (r.Jest && !(wieksza ? wartosc > r.Reakcja_N : wartosc < r.Reakcja_N)) return;
  // The first value offered is always taken, because Jest is still false.
  r = {true, wartosc, x, wiersz};
}

}  // namespace

unsigned DomyslnaLiczbaWatkow() {
  // hardware_concurrency may return 0 when the count is unknown; at least one thread is kept.
  return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<TWierszZestawienia> ZaprojektujProjekty(const std::vector<TProjektZestawienia>& projekty,
                                                    const TUstawieniaZestawienia& ustawienia,
                                                    unsigned watki) {
  std::vector<TWierszZestawienia> wiersze(projekty.size());
  std::atomic<std::size_t> nastepny{0};
  // The calling thread is one of the n workers, so the loop below starts at 1. E.g. 8 threads for
  // 3 projects start 2 extra threads; with no projects n is 0 and none start.
  const std::size_t n = std::min<std::size_t>(std::max(1u, watki), projekty.size());
  std::vector<std::thread> pula;
  try {
    for (std::size_t t = 1; t < n; ++t)
      pula.emplace_back(Pracuj, std::cref(projekty), std::cref(ustawienia), std::ref(nastepny),
                        std::ref(wiersze));
  } catch (const std::exception&) {
    // A thread the system refuses is no reason to stop: the others take its share.
  }
  // The caller works as well, so work proceeds even if no thread could be started; the joins
  // ensure every row is written before return.
  Pracuj(projekty, ustawienia, nastepny, wiersze);
  for (std::thread& t : pula) t.join();
  return wiersze;
}

TZestawienieMaterialow ZestawMaterialy(const std::vector<TWierszZestawienia>& projekty,
                                       const TListaProfili& lista) {
  // Slots are indexed by catalogue position, so the bill lists profiles in catalogue order,
  // whatever the order of the projects.
  std::vector<TPozycjaMaterialow> wgIndeksu(lista.size());
  TZestawienieMaterialow z;
  for (std::size_t i = 0; i < projekty.size(); ++i) {
    const TWierszZestawienia& w = projekty[i];
    // Only Ok rows whose profile index lies inside the list are counted; all others add nothing to
    // the bill or to the extremes.
    if (w.Status != TStatusProjektu::Ok || w.IndeksProfilu < 0 ||
        static_cast<std::size_t>(w.IndeksProfilu) >= lista.size())
      continue;
    TPozycjaMaterialow& p = wgIndeksu[static_cast<std::size_t>(w.IndeksProfilu)];
    p.NazwaProfila = w.Profil;
    ++p.LiczbaSzyn;
    p.DlugoscCalkowita_m += w.DlugoscBelki_mm / 1000;
    p.MasaCalkowita_kg += w.Masa_kg;
    for (const TReakcjaPodpory& r : w.Reakcje) {
      Dodaj(z.WDol, true, r.Max_N, r.x_mm, i);
      // Every support's maximum competes for the downward extreme; only a negative minimum counts
      // as uplift, so WGore stays absent when nothing lifts.
      if (r.Min_N < 0) Dodaj(z.WGore, false, r.Min_N, r.x_mm, i);
    }
  }
  for (TPozycjaMaterialow& p : wgIndeksu)
    if (p.LiczbaSzyn > 0) z.Profile.push_back(std::move(p));
  return z;
}

int KodZestawienia(const std::vector<TWierszZestawienia>& projekty) {
  const auto wszystkie = [&](TStatusProjektu s) {
    return std::all_of(projekty.begin(), projekty.end(),
                       [s](const TWierszZestawienia& w) { return w.Status == s; });
  };
  // No project at all counts as nothing read.
  if (wszystkie(TStatusProjektu::Nieczytelny)) return kKodZestawieniaNieczytelne;
  // A mix of statuses, such as Ok rows next to "no profile" or unreadable ones, gives the partial
  // code.
  return wszystkie(TStatusProjektu::Ok) ? kKodZestawieniaOk : kKodZestawieniaCzesciowe;
}

}  // namespace travo
