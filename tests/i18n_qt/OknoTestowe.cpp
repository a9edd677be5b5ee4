// The test window.
#include "OknoTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "i18n/qt/PodpowiedzKontrolki.h"
#include "i18n/qt/TlumaczKontrolek.h"

namespace travo::test {

namespace {

// A widget whose text lives only in the Q_PROPERTY "tekst", so code that knows a strip just as a
// QWidget must reach it through QObject::property. The class is defined in this .cpp file, so moc
// must process it, which is why OknoTestowe.moc is included at the end.
class TPasekTestowy : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString tekst READ Tekst WRITE UstawTekst)

 public:
  explicit TPasekTestowy(QWidget* rodzic) : QWidget(rodzic) {}
  QString Tekst() const { return tekst_; }
  // Only stores the text; nothing is repainted and no signal is sent.
  void UstawTekst(const QString& t) { tekst_ = t; }

 private:
  QString tekst_;
};

// Builds any QObject subclass from the forwarded arguments and names it. The parent, if any, is
// one of those arguments. Tests find controls by these names, and the records appended for missing
// texts carry them in comments such as "TRAVO; StringGridPodpory: 1". Created without a parent
// (the tab pages), an object stays unowned until something reparents it.
template <class T, class... A>
T* Nowy(const char* nazwa, A&&... a) {
  T* k = new T(std::forward<A>(a)...);
  k->setObjectName(QString::fromLatin1(nazwa));
  return k;
}

// Clears only ItemIsEditable and keeps the item's other default flags. It marks fixed caption
// cells that sit inside data rows.
QTableWidgetItem* Naglowek(const QString& tekst) {
  auto* p = new QTableWidgetItem(tekst);
  p->setFlags(p->flags() & ~Qt::ItemIsEditable);
  return p;
}

}  // namespace

// Hands the strip back as a plain QWidget, so callers read it with TekstPaska rather than a cast.
QWidget* NowyPasek(const QString& tekst, QWidget* rodzic) {
  auto* p = new TPasekTestowy(rodzic);
  p->UstawTekst(tekst);
  return p;
}

// pasek must not be null. On a widget without a "tekst" property, the invalid QVariant yields an
// empty string.
QString TekstPaska(const QWidget* pasek) {
  return pasek->property("tekst").toString();
}

// The order in which controls are created here is the order the first translation pass records
// their texts. The expected list in PierwszyPrzebiegZapisujeTekstyWKolejnosciSkladnikow follows
// it, so adding or moving a control changes that list. Only Okno is owned by the struct; every
// other pointer is a Qt child of the window and dies with it.
TOknoTestowe NoweOknoTestowe() {
  TOknoTestowe o;
  o.Okno = std::make_unique<QMainWindow>();
  QMainWindow* w = o.Okno.get();
  w->setObjectName("FormTestowy");
  w->setWindowTitle("Okno testowe");
  // Set before any child exists, yet the window's own caption and hint are recorded after all of
  // its children.
  NadajPodpowiedz(w, "Okno do prób");
  auto* panel = Nowy<QWidget>("PanelGlowny", w);
  w->setCentralWidget(panel);

  // StatusBarMenu is created first, so its text follows directly on the panel's hint. Data and
  // size are passed together, so the constant need not end in a null character.
  o.StatusBarMenu = NowyPasek(QString::fromUtf8(kDomyslnyNapisMenu.data(), kDomyslnyNapisMenu.size()), panel);
  o.StatusBarMenu->setObjectName("StatusBarMenu");
  o.LabelPlik = Nowy<QLabel>("LabelPlik", "&Plik", panel);
  // The part before '|' becomes the tool tip and the part after it the status tip. The tests read
  // "Etykieta" and "Długa podpowiedź etykiety" back from the label.
  NadajPodpowiedz(o.LabelPlik, "Etykieta|Długa podpowiedź etykiety");
  // After the first pass this label shows "12.5/3" in every language: the ampersand goes and the
  // digits are never translated.
  o.LabelLiczba = Nowy<QLabel>("LabelLiczba", "&12.5/3", panel);
  o.LabelSzyna = Nowy<QLabel>("LabelSzyna", "Szyna", panel);
  o.LabeledEditSzyna = Nowy<QLineEdit>("LabeledEditSzyna", "PROFIL", panel);
  o.LabeledEditSzyna->setReadOnly(true);
  NadajPodpowiedz(o.LabeledEditSzyna, "Profil");
  // Through this buddy link the label is translated as part of its edit. The edit's text "PROFIL"
  // and hint "Profil" stay the same in every language.
  o.LabelSzyna->setBuddy(o.LabeledEditSzyna);
  o.EditAutor = Nowy<QLineEdit>("EditAutor", "Jan Kowalski", panel);

  o.GroupBoxPodpory = Nowy<QGroupBox>("GroupBoxPodpory", " Podpory: ", panel);
  // Two rows by two columns. Only row 0 gets items; row 1 stays empty.
  o.StringGridPodpory = Nowy<QTableWidget>("StringGridPodpory", 2, 2, o.GroupBoxPodpory);
  NadajPodpowiedz(o.StringGridPodpory, "Edycja podpór.");
  o.StringGridPodpory->setHorizontalHeaderItem(0, new QTableWidgetItem("Rodzaj"));
  o.StringGridPodpory->setHorizontalHeaderItem(1, new QTableWidgetItem("X [mm]"));
  o.StringGridPodpory->setItem(0, 0, Naglowek("przegub"));  // the fixed kind cell of a data row
  o.StringGridPodpory->setItem(0, 1, new QTableWidgetItem("250"));
  // A single row with its header hidden. Cell 0 is a read-only caption and cell 1 is editable
  // data, which a later pass must leave as the user typed it.
  o.StringGridDlugoscBelki = Nowy<QTableWidget>("StringGridDlugoscBelki", 1, 2, o.GroupBoxPodpory);
  o.StringGridDlugoscBelki->horizontalHeader()->hide();
  o.StringGridDlugoscBelki->setItem(0, 0, Naglowek("L [mm] ="));
  o.StringGridDlugoscBelki->setItem(0, 1, new QTableWidgetItem("1000"));

  o.PageControl = Nowy<QTabWidget>("PageControl", panel);
  // The page has no parent until addTab reparents it into the tab widget.
  o.TabSheetDane = Nowy<QWidget>("TabSheetDane");
  o.PageControl->addTab(o.TabSheetDane, "Dane");
  // Index 0 exists only once the addTab above has run.
  o.PageControl->setTabToolTip(0, "Strona danych");
  o.CheckBoxPelnaNota = Nowy<QCheckBox>("CheckBoxPelnaNota", "Pełna nota", o.TabSheetDane);
  NadajPodpowiedz(o.CheckBoxPelnaNota, "Pełna nota obliczeniowa");
  o.CheckListBoxElementy = Nowy<QListWidget>("CheckListBoxElementy", o.TabSheetDane);
  // Both items are checkable and checked. The list's hint is set after them, and its text is
  // recorded after theirs.
  for (const char* t : {"Podpory", "Momenty"}) {
    auto* p = new QListWidgetItem(QString::fromUtf8(t), o.CheckListBoxElementy);
    p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
    p->setCheckState(Qt::Checked);
  }
  NadajPodpowiedz(o.CheckListBoxElementy, "Lista");
  o.TabSheetWyniki = Nowy<QWidget>("TabSheetWyniki");
  o.PageControl->addTab(o.TabSheetWyniki, "Wyniki");
  // The content "Treść noty" is data and stays the same in every language; only the hint is
  // translated.
  o.RichEditNota = Nowy<QTextEdit>("RichEditNota", "Treść noty", o.TabSheetWyniki);
  NadajPodpowiedz(o.RichEditNota, "Nota obliczeniowa");

  o.PanelOpis = Nowy<QFrame>("PanelOpis", panel);
  NadajPodpowiedz(o.PanelOpis, "Panel opisu");
  o.BitBtnZamknij = Nowy<QPushButton>("BitBtnZamknij", "Zamknij", panel);
  NadajPodpowiedz(o.BitBtnZamknij, "Zamknięcie okienka.");
  o.ToolButtonDrukuj = Nowy<QToolButton>("ToolButtonDrukuj", panel);
  // A caption equal to the object name is neither recorded nor translated. Its hint "Drukuj" also
  // stays, as does SpeedButtonKasuj's.
  o.ToolButtonDrukuj->setText("ToolButtonDrukuj");
  NadajPodpowiedz(o.ToolButtonDrukuj, "Drukuj");
  o.SpeedButtonKasuj = Nowy<QToolButton>("SpeedButtonKasuj", panel);
  NadajPodpowiedz(o.SpeedButtonKasuj, "Kasuj");
  // Gets no text of its own; setDefaultAction below gives it the action's text and status tip.
  o.ToolButtonNowy = Nowy<QToolButton>("ToolButtonNowy", panel);

  // Created after all the other panel controls, so its text is recorded after theirs. The English
  // file maps this text to an empty translation, and it stays as it is.
  o.StatusBar = NowyPasek("TORVEN KALDEXION", panel);  // the hint line, built last as in the program
  o.StatusBar->setObjectName("StatusBar");

  o.ActionNowy = Nowy<QAction>("ActionNowy", "Nowa podpora", w);
  NadajPodpowiedz(o.ActionNowy, "Utworzenie pustego formularza.");
  o.ToolButtonNowy->setDefaultAction(o.ActionNowy);
  o.PopupMenuPlik = Nowy<QMenu>("PopupMenuPlik", w);
  // addAction returns an action owned by the menu. It is named afterwards so that translation and
  // tests can find it.
  o.MenuNowy = o.PopupMenuPlik->addAction("Nowy");
  o.MenuNowy->setObjectName("MenuNowy");
  o.MenuZapiszJako = o.PopupMenuPlik->addAction("Zapisz jako...");
  o.MenuZapiszJako->setObjectName("MenuZapiszJako");
  NadajPodpowiedz(o.MenuZapiszJako, "Zapisuje projekt");
  // A child dialog is its own top-level window, yet it stays among the window's children. Its
  // caption and then its controls are recorded before the window's own caption.
  o.FindDialogTestowy = Nowy<QDialog>("FindDialogTestowy", w);
  o.FindDialogTestowy->setWindowTitle("Znajdź");
  o.LabelSzukaj = Nowy<QLabel>("LabelSzukaj", "Znajdź:", o.FindDialogTestowy);
  o.ButtonZnajdz = Nowy<QPushButton>("ButtonZnajdz", "Znajdź następny", o.FindDialogTestowy);
  return o;
}

}  // namespace travo::test

#include "OknoTestowe.moc"
