// The dialog of a batch of projects.
#include "app/window/TFormZestawienie.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/batch/ZapisZestawienia.h"
#include "app/cycle/NotaWynikow.h"
#include "app/window/Kontrolki.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

namespace {

// A cell that sorts by its number when it has one, by its text otherwise; a
// missing number (no profile found, file unreadable) sorts after every number.
class TKomorka : public QTableWidgetItem {
 public:
  // A cell built without a number keeps NAN and is compared by its text; a cell with a number is
  // right-aligned. No cell can be edited.
  TKomorka(const QString& tekst, double liczba = NAN) : QTableWidgetItem(tekst), liczba_(liczba) {
    setFlags(flags() & ~Qt::ItemIsEditable);
    if (!std::isnan(liczba)) setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Two numbers compare as numbers. If exactly one side has no number, the side with a number is
  // the smaller, so 5 against NAN gives true, and in ascending order the number comes first. If
  // neither side has a number, or the other cell is not a TKomorka, Qt's text comparison decides.
  bool operator<(const QTableWidgetItem& inna) const override {
    const auto* k = dynamic_cast<const TKomorka*>(&inna);
    if (k == nullptr || std::isnan(liczba_) || std::isnan(k->liczba_)) {
      if (k != nullptr && std::isnan(liczba_) != std::isnan(k->liczba_)) return !std::isnan(liczba_);
      return QTableWidgetItem::operator<(inna);
    }
    return liczba_ < k->liczba_;
  }

 private:
  double liczba_;
};

// Non-finite values, such as NAN for a missing result, become an empty cell instead of a number's
// text; `miejsca` is the count of decimals.
QString Stala(double v, int miejsca) {
  return std::isfinite(v) ? Q(LiczbaStala(v, miejsca)) : QString();
}

// Forces are shown with no decimals.
QString Sila(double v) {
  return Q(LiczbaStala(v, 0));
}

// The status in the user's language, with the reason of an unreadable file.
QString Status(const TWierszZestawienia& w, const TZasobnikRoboczy& z) {
  // Three statuses map straight to their label. An unreadable project breaks out of the switch and
  // gets a reason after it.
  switch (w.Status) {
    case TStatusProjektu::Ok:
      return Q(z.Tekst("LabelZestawienieOk"));
    case TStatusProjektu::BrakProfilu:
      return Q(z.Tekst("LabelZestawienieBrakProfilu"));
    case TStatusProjektu::Geometria:
      return Q(z.Tekst("LabelZestawienieGeometria"));
    case TStatusProjektu::Nieczytelny:
      break;
  }
  // Any reason other than "not found" or "cycle" is shown as "not a project".
  const char* powod = w.Powod == TPowodNieczytelnosci::NieZnaleziono ? "LabelZestawienieNieZnaleziono"
                      : w.Powod == TPowodNieczytelnosci::Cykl        ? "LabelZestawienieBladCyklu"
                                                                     : "LabelZestawienieNieProjekt";
  return Q(z.Tekst("LabelZestawienieNieczytelny")) + QStringLiteral(": ") + Q(z.Tekst(powod));
}

// Creates one column per heading, with whole-row, single selection and no row numbers.
QTableWidget* Tabela(const QString& nazwa, const QStringList& naglowki, QWidget* rodzic) {
  auto* t = new QTableWidget(0, static_cast<int>(naglowki.size()), rodzic);
  t->setObjectName(nazwa);
  t->setHorizontalHeaderLabels(naglowki);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  return t;
}

}  // namespace

// The dialog owns the moved batch. It keeps only a reference to the catalogue, so the catalogue
// must outlive the dialog.
TFormZestawienie::TFormZestawienie(TZestawienie zestawienie, const TZasobnikRoboczy& z, QWidget* rodzic)
    : QDialog(rodzic), zestawienie_(std::move(zestawienie)), zasobnik_(z) {
  setObjectName(QStringLiteral("FormZestawienie"));
  setWindowTitle(Q(z.Tekst("LabelZestawienieTytul")));
  TabelaProjektow = Tabela(
      QStringLiteral("TabelaProjektow"),
      {Q(z.Tekst("LabelPlik")), Q(z.Tekst("LabelZestawienieOpis")), QStringLiteral("L [mm]"),
       Q(z.Tekst("LabelZestawieniePodpory")), Q(z.Tekst("LabelZestawienieProfil")), QStringLiteral("σ [MPa]"),
       QStringLiteral("σ/σdop"), QStringLiteral("l/x min"), Q(z.Tekst("LabelZestawienieMasa")),
       Q(z.Tekst("LabelZestawienieReakcje")), Q(z.Tekst("LabelZestawienieStatus"))},
      this);
  TabelaMaterialow = Tabela(QStringLiteral("TabelaMaterialow"),
                            {Q(z.Tekst("LabelZestawienieProfil")), Q(z.Tekst("LabelZestawienieSzyny")),
                             Q(z.Tekst("LabelZestawienieDlugosc")), Q(z.Tekst("LabelZestawienieMasa"))},
                            this);
  LabelReakcje = new QLabel(this);
  LabelReakcje->setObjectName(QStringLiteral("LabelReakcje"));
  ButtonZapiszCsv = new QPushButton(Q(z.Tekst("LabelZestawienieZapiszCsv")), this);
  ButtonZapiszCsv->setObjectName(QStringLiteral("ButtonZapiszCsv"));
  ButtonZamknij = new QPushButton(Q(z.Tekst("LabelZestawienieZamknij")), this);
  ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(ButtonZapiszCsv);
  przyciski->addWidget(ButtonZamknij);
  auto* uklad = new QVBoxLayout(this);
  // The stretch factors 3 and 1 give the project table three quarters of the spare height.
  uklad->addWidget(TabelaProjektow, 3);
  uklad->addWidget(TabelaMaterialow, 1);
  uklad->addWidget(LabelReakcje);
  uklad->addLayout(przyciski);
  resize(1000, 600);

  WypelnijProjekty();
  WypelnijMaterialy();
  connect(ButtonZapiszCsv, &QPushButton::clicked, this, &TFormZestawienie::ZapiszCsvClick);
  connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
  // A double click or Enter on a cell reports the visible row, which may differ from the batch
  // index once the table is sorted.
  connect(TabelaProjektow, &QTableWidget::cellActivated, this, &TFormZestawienie::WybierzWiersz);
}

void TFormZestawienie::WypelnijProjekty() {
  const auto& wiersze = zestawienie_.Projekty;
  // Sorting is still off here, so each item stays at row `r` as it is set. With sorting on, rows
  // would move during filling.
  TabelaProjektow->setRowCount(static_cast<int>(wiersze.size()));
  for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) {
    const TWierszZestawienia& w = wiersze[static_cast<std::size_t>(r)];
    // An unreadable project gets an empty cell and a NAN key for its support count, so it sorts
    // with the missing values.
    const bool czytany = w.Status != TStatusProjektu::Nieczytelny;
    auto* plik = new TKomorka(Q(w.Plik));
    // The path is stored in the cell itself because sorting separates the visible row from the
    // batch index.
    plik->setData(Qt::UserRole, Q(w.Sciezka));  // what a sorted row opens
    // These are columns 1 to 10 in heading order. Each pair is the shown text and its sort key;
    // NAN marks a column sorted by text.
    const std::pair<QString, double> komorki[] = {
        {Q(w.Opis), NAN},
        {Stala(w.DlugoscBelki_mm, 0), w.DlugoscBelki_mm},
        {czytany ? QString::number(w.LiczbaPodpor) : QString(), czytany ? w.LiczbaPodpor : NAN},
        {Q(w.Profil), NAN},
        {Stala(w.Naprezenie_MPa, 1), w.Naprezenie_MPa},
        {Stala(w.WykorzystanieNaprezen, 3), w.WykorzystanieNaprezen},
        {w.MinUgiecieWzgledne >= 1e100 ? QStringLiteral("∞") : Stala(w.MinUgiecieWzgledne, 0),
         w.MinUgiecieWzgledne},
        {Stala(w.Masa_kg, 2), w.Masa_kg},
        {Q(ReakcjeJakoTekst(w, [](double v) { return LiczbaStala(v, 0); })), NAN},
        {Status(w, zasobnik_), NAN},
    };
    TabelaProjektow->setItem(r, 0, plik);
    for (int k = 0; k < static_cast<int>(std::size(komorki)); ++k)
      TabelaProjektow->setItem(r, k + 1, new TKomorka(komorki[k].first, komorki[k].second));
  }
  TabelaProjektow->resizeColumnsToContents();
  // The batch's own order until a heading is clicked.
  TabelaProjektow->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  TabelaProjektow->setSortingEnabled(true);
}

void TFormZestawienie::WypelnijMaterialy() {
  const TZestawienieMaterialow& m = zestawienie_.Materialy;
  TabelaMaterialow->setRowCount(static_cast<int>(m.Profile.size()));
  for (int r = 0; r < static_cast<int>(m.Profile.size()); ++r) {
    const TPozycjaMaterialow& p = m.Profile[static_cast<std::size_t>(r)];
    // The profile column's key is its row index, so sorting on this column restores the catalogue
    // order, not alphabetical order.
    TabelaMaterialow->setItem(r, 0, new TKomorka(Q(p.NazwaProfila), r));  // catalogue order
    TabelaMaterialow->setItem(r, 1, new TKomorka(QString::number(p.LiczbaSzyn), p.LiczbaSzyn));
    TabelaMaterialow->setItem(r, 2, new TKomorka(Stala(p.DlugoscCalkowita_m, 3), p.DlugoscCalkowita_m));
    TabelaMaterialow->setItem(r, 3, new TKomorka(Stala(p.MasaCalkowita_kg, 2), p.MasaCalkowita_kg));
  }
  TabelaMaterialow->resizeColumnsToContents();
  TabelaMaterialow->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  TabelaMaterialow->setSortingEnabled(true);
  // Formats one extreme reaction, for example "1250 N, x = 800 mm, a.trv". `r.Wiersz` indexes the
  // batch's own list, not the sorted table. When no such reaction exists, the "none" label is
  // shown instead.
  auto skrajna = [this](const char* opis, const TReakcjaSkrajna& r) {
    const QString wartosc = r.Jest ? QStringLiteral("%1 N, x = %2 mm, %3")
                                         .arg(Sila(r.Reakcja_N))
                                         .arg(r.x_mm)
                                         .arg(Q(zestawienie_.Projekty[r.Wiersz].Plik))
                                   : Q(zasobnik_.Tekst("LabelZestawienieBrak"));
    return Q(zasobnik_.Tekst(opis)) + QLatin1Char(' ') + wartosc;
  };
  // The downward reaction is on the first line and uplift on the second.
  LabelReakcje->setText(skrajna("LabelZestawienieReakcjaWDol", m.WDol) + QLatin1Char('\n') +
                        skrajna("LabelZestawienieOdrywanie", m.WGore));
}

void TFormZestawienie::WybierzWiersz(int wiersz) {
  // Column 0 of the activated visible row holds the file cell, whose data is the project's path.
  const QTableWidgetItem* plik = TabelaProjektow->item(wiersz, 0);
  if (plik == nullptr) return;
  wybrany_ = plik->data(Qt::UserRole).toString();
  // Closing with accept lets the caller read the chosen path through WybranyProjekt.
  accept();
}

void TFormZestawienie::ZapiszCsvClick() {
  // If no file chooser is set, or the user cancels, nothing is written.
  const QString plik = PlikCsv ? PlikCsv() : QString();
  if (plik.isEmpty()) return;
  // A non-empty result names the file that could not be written. It is reported only when a
  // message box has been supplied.
  const std::string niezapisany = ZapiszCsvZestawienia(plik.toStdString(), zestawienie_);
  if (!niezapisany.empty() && Komunikat)
    Komunikat(Q(zasobnik_.Tekst("BladZapisuPliku")) + QLatin1Char(' ') + Q(niezapisany));
}

}  // namespace travo
