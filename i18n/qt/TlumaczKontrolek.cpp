// One window's translation pass: the kinds of controls that carry text and
// the text steps of each, with the recording and replay of design texts.
#include "i18n/qt/TlumaczKontrolek.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <set>

#include "i18n/Jezyk.h"
#include "i18n/qt/PodpowiedzKontrolki.h"
#include "i18n/qt/SkladnikiOkna.h"

namespace travo {

namespace {

using TCzytaj = std::function<QString()>;
using TPisz = std::function<void(const QString&)>;

// The status strips: widgets with a text property of this name.
constexpr char kWlasnoscPaska[] = "tekst";

bool PozycjaMenu(const QAction* a) {
  for (const QObject* o : a->associatedObjects())
    if (qobject_cast<const QMenu*>(o) || qobject_cast<const QMenuBar*>(o)) return true;
  return false;
}

// The tab widget whose page this widget is, or null.
QTabWidget* ZakladkaStrony(QWidget* w) {
  auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget());
  auto* zakladki = stos ? qobject_cast<QTabWidget*>(stos->parentWidget()) : nullptr;
  return zakladki && zakladki->indexOf(w) >= 0 ? zakladki : nullptr;
}

// A labelled edit is a read-only edit whose label names it as its buddy.
bool PoleOpisane(const QLineEdit* e) {
  return e && e->isReadOnly();
}

QLabel* EtykietaPola(QLineEdit* e, QWidget* okno) {
  for (QLabel* l : okno->findChildren<QLabel*>())
    if (l->buddy() == e) return l;
  return nullptr;
}

// A label that shows a picture is an image, which is not translated.
bool Obraz(const QLabel* l) {
  return !l->pixmap().isNull() || l->movie();
}

bool PanelZwykly(const QObject* o) {
  const QMetaObject* m = o->metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject;
}

}  // namespace

// One window's pass.
class TPrzebiegOkna {
 public:
  TPrzebiegOkna(TJezyk& jezyk, TStanTlumaczenia& stan) : jezyk_(jezyk), stan_(stan) {}

  void Przetlumacz(QWidget* okno, const QStringList& stale) {
    lista_ = stan_.Lista(okno);
    zapis_ = lista_ == nullptr;
    if (zapis_) lista_ = &NowaLista(okno);
    for (auto& s : lista_->Skladniki) {
      if (!zapis_) Odtworz(s.LiczbaNapisow);
      kroki_ = 0;
      if (s.Obiekt == okno)
        Okno(okno);
      else if (s.Obiekt && !stale.contains(s.Obiekt->objectName()))
        Skladnik(s.Obiekt, okno);
      if (zapis_) s.LiczbaNapisow = kroki_;
    }
  }

  void Pomin(TStanTlumaczenia::TListaOkna& lista) {
    lista_ = &lista;
    for (const auto& s : lista.Skladniki) Odtworz(s.LiczbaNapisow);
  }

 private:
  TStanTlumaczenia::TListaOkna& NowaLista(QWidget* okno) {
    TStanTlumaczenia::TListaOkna l;
    l.Okno = okno;
    l.Adres = okno;
    l.WeWspolnymStosie = stan_.PierwszyPrzebieg;
    for (QObject* o : SkladnikiOkna(okno)) l.Skladniki.push_back({o, 0});
    l.Skladniki.push_back({okno, 0});
    stan_.listy_.push_back(std::move(l));
    return stan_.listy_.back();
  }

  // Takes the texts a component recorded; its steps put them back in order.
  void Odtworz(int liczba) {
    bufor_.clear();
    wBuforze_ = 0;
    for (int i = 0; i < liczba; ++i) bufor_.push_back(QString::fromStdString(Pobierz()));
  }
  std::string Pobierz() {
    if (lista_->WeWspolnymStosie) return jezyk_.Stos.PobierzZeStosu();
    return kursorWlasny_ < lista_->WlasneNapisy.size() ? lista_->WlasneNapisy[kursorWlasny_++]
                                                       : std::string();
  }
  void Poloz(std::string napis) {
    if (lista_->WeWspolnymStosie)
      jezyk_.Stos.PolozNaStosie(std::move(napis));
    else
      lista_->WlasneNapisy.push_back(std::move(napis));
  }

  // Which recorded text of the component a step puts back: the next one, a
  // given one, or none (a step the first pass did not have, such as an item
  // added since: the control's current text is its design text).
  static constexpr std::size_t kKolejny = SIZE_MAX;
  static constexpr std::size_t kZadny = SIZE_MAX - 1;

  // One text step: record or put back the design text, then translate it.
  void Krok(const QString& id, const TCzytaj& czytaj, const TPisz& pisz, std::size_t ktory = kKolejny) {
    ++kroki_;
    if (zapis_) {
      Poloz(czytaj().toStdString());
    } else {
      const std::size_t i = ktory == kKolejny ? wBuforze_++ : ktory;
      if (i < bufor_.size()) pisz(bufor_[i]);
    }
    const TWynikTlumaczenia w = jezyk_.Przetlumacz(czytaj().toStdString(), id.toStdString());
    if (!w.Tekst.empty()) pisz(QString::fromStdString(w.Tekst));
  }
  void Podpowiedz(const QString& nazwa, QObject* o, std::size_t ktory = kKolejny) {
    Krok(
        nazwa + QStringLiteral("(Hint)"), [o] { return travo::Podpowiedz(o); },
        [o](const QString& t) { UstawPodpowiedz(o, t); }, ktory);
  }
  template <class K>
  void Napis(const QString& id, K* k, QString (K::*czytaj)() const, void (K::*pisz)(const QString&)) {
    Krok(
        id, [k, czytaj] { return (k->*czytaj)(); }, [k, pisz](const QString& t) { (k->*pisz)(t); });
  }

  void Okno(QWidget* okno) {
    const QString nazwa = NazwaOkna(okno);
    Napis(nazwa, okno, &QWidget::windowTitle, &QWidget::setWindowTitle);
    Podpowiedz(nazwa, okno);
  }

  // The kinds in their order of precedence; the first that matches decides.
  void Skladnik(QObject* o, QWidget* okno) {
    const QString nazwa = o->objectName();
    auto* w = qobject_cast<QWidget*>(o);
    if (auto* l = qobject_cast<QLabel*>(o)) {
      if (Obraz(l) || PoleOpisane(qobject_cast<QLineEdit*>(l->buddy())))
        return;  // images; labels of labelled edits
      Napis(nazwa, l, &QLabel::text, &QLabel::setText);
      Podpowiedz(nazwa, l);
    } else if (QTabWidget* z = w ? ZakladkaStrony(w) : nullptr) {
      Krok(
          nazwa, [z, w] { return z->tabText(z->indexOf(w)); },
          [z, w](const QString& t) { z->setTabText(z->indexOf(w), t); });
      Krok(
          nazwa + QStringLiteral("(Hint)"), [z, w] { return z->tabToolTip(z->indexOf(w)); },
          [z, w](const QString& t) { z->setTabToolTip(z->indexOf(w), t); });
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
      QLabel* l = PoleOpisane(e) ? EtykietaPola(e, okno) : nullptr;
      if (!l) return;  // a plain edit
      Napis(nazwa, l, &QLabel::text, &QLabel::setText);
      Podpowiedz(nazwa, l);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
      Napis(nazwa, g, &QGroupBox::title, &QGroupBox::setTitle);
      Podpowiedz(nazwa, g);
    } else if (w && w->property(kWlasnoscPaska).isValid()) {
      Krok(
          nazwa, [w] { return w->property(kWlasnoscPaska).toString(); },
          [w](const QString& t) {
            w->setProperty(kWlasnoscPaska, t);
            w->update();
          });
      if (nazwa == QLatin1String(kNazwaPaskaMenu))
        stan_.NapisMenu = w->property(kWlasnoscPaska).toString().toStdString();
    } else if (auto* a = qobject_cast<QAction*>(o)) {
      if (!PozycjaMenu(a)) return;  // an action: its tool buttons show translated copies
      Napis(nazwa, a, &QAction::text, &QAction::setText);
      Podpowiedz(nazwa, a);
    } else if (auto* c = qobject_cast<QCheckBox*>(o)) {
      Napis(nazwa, static_cast<QAbstractButton*>(c), &QAbstractButton::text, &QAbstractButton::setText);
      Podpowiedz(nazwa, c);
    } else if (auto* lista = qobject_cast<QListWidget*>(o)) {
      // Recorded: the items of the first pass, then the hint.
      const std::size_t pozycje = bufor_.empty() ? 0 : bufor_.size() - 1;
      for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* p = lista->item(i);
        const auto u = static_cast<std::size_t>(i);
        Krok(
            nazwa, [p] { return p->text(); }, [p](const QString& t) { p->setText(t); },
            u < pozycje ? u : kZadny);
      }
      Podpowiedz(nazwa, lista, bufor_.empty() ? kZadny : pozycje);
    } else if (auto* b = qobject_cast<QPushButton*>(o)) {
      Napis(nazwa, static_cast<QAbstractButton*>(b), &QAbstractButton::text, &QAbstractButton::setText);
      Podpowiedz(nazwa, b);
    } else if (auto* t = qobject_cast<QTableWidget*>(o)) {
      Siatka(nazwa, t);
    } else if (auto* tb = qobject_cast<QToolButton*>(o)) {
      PrzyciskNarzedzi(nazwa, tb);
    } else if (PanelZwykly(o)) {
      Podpowiedz(nazwa, o);  // a Qt panel shows no caption of its own
    } else if (auto* r = qobject_cast<QTextEdit*>(o)) {
      Podpowiedz(nazwa, r);  // the content is the user's
    } else if (auto* d = qobject_cast<QDialog*>(o)) {
      Okno(d);  // a dialog the window owns: its caption and hint
    }
  }

  // The grid's hint, then the heading cell of every column: the column's
  // header item while the header shows, else the cell in row 0 when the user
  // cannot edit it (a caption beside a value, as in the beam-length grid). A
  // column without a heading keeps its step but is never written, so replay
  // never puts an old value back over the user's input.
  void Siatka(const QString& nazwa, QTableWidget* t) {
    Podpowiedz(nazwa, t);
    const bool naglowki = !t->horizontalHeader()->isHidden();
    for (int k = 0; k < t->columnCount(); ++k) {
      const QString id = nazwa + QStringLiteral(": ") + QString::number(k);
      const auto ktory = static_cast<std::size_t>(k) + 1;  // after the hint
      QTableWidgetItem* p = naglowki            ? t->horizontalHeaderItem(k)
                            : t->rowCount() > 0 ? t->item(0, k)
                                                : nullptr;
      if (p && (naglowki || !(p->flags() & Qt::ItemIsEditable)))
        Krok(
            id, [p] { return p->text(); }, [p](const QString& s) { p->setText(s); }, ktory);
      else
        Krok(
            id, [] { return QString(); }, [](const QString&) {}, ktory);
    }
  }

  // Speed buttons stay as designed; so do tool buttons whose caption still
  // holds "ToolButton" (buttons that show only a picture). A button bound to
  // an action shows the action's text and hint: the translation goes into the
  // action, which the button follows; an action already translated as a menu
  // item or through another button is left alone.
  void PrzyciskNarzedzi(const QString& nazwa, QToolButton* b) {
    if (nazwa.startsWith(QLatin1String("SpeedButton"))) return;
    if (b->text().contains(QLatin1String("ToolButton"))) return;
    QAction* a = b->defaultAction();
    if (!a) {
      Napis(nazwa, static_cast<QAbstractButton*>(b), &QAbstractButton::text, &QAbstractButton::setText);
      Podpowiedz(nazwa, b);
      return;
    }
    if (PozycjaMenu(a) || !akcje_.insert(a).second) return;
    Krok(
        nazwa, [b] { return b->text(); },
        [a](const QString& s) {
          a->setText(s);
          a->setIconText(s);
        });
    Podpowiedz(nazwa, a);
  }

  TJezyk& jezyk_;
  TStanTlumaczenia& stan_;
  TStanTlumaczenia::TListaOkna* lista_ = nullptr;
  bool zapis_ = false;
  std::vector<QString> bufor_;
  std::size_t wBuforze_ = 0;
  std::size_t kursorWlasny_ = 0;
  int kroki_ = 0;
  std::set<const QAction*> akcje_;
};

TStanTlumaczenia::TListaOkna* TStanTlumaczenia::Lista(const QWidget* okno) {
  for (auto& l : listy_)
    if (l.Okno && l.Okno.data() == okno) return &l;
  return nullptr;
}

void PrzetlumaczFormularz(QWidget* okno, TJezyk& jezyk, TStanTlumaczenia& stan, const QStringList& stale) {
  if (!okno) return;
  TPrzebiegOkna(jezyk, stan).Przetlumacz(okno, stale);
}

void PominFormularz(const void* adresOkna, TJezyk& jezyk, TStanTlumaczenia& stan) {
  for (auto& l : stan.listy_) {
    if (!l.Okno && l.Adres == adresOkna) {
      TPrzebiegOkna(jezyk, stan).Pomin(l);
      return;
    }
  }
}

}  // namespace travo
