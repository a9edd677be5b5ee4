// The program's message box.
#include "windows/okna/PokazKomunikat.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace travo {

void PokazKomunikat(const QString& tekst, QWidget* rodzic) {
  // Texts composed for the system's message boxes break lines with a lone CR.
  QString t = tekst;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  QMessageBox okno(QMessageBox::NoIcon, QString::fromUtf8(kTytulKomunikatu), t, QMessageBox::Ok,
                   rodzic != nullptr ? rodzic : QApplication::activeWindow());
  okno.setTextFormat(Qt::PlainText);
  okno.setWindowModality(Qt::ApplicationModal);
  DopasujDoTytulu(okno);
  okno.exec();
}

void DopasujDoTytulu(QMessageBox& okno) {
  auto* uklad = qobject_cast<QGridLayout*>(okno.layout());
  if (uklad == nullptr) return;
  // The title bar's font is the desktop's; the application font in bold, with
  // room for the icon and the close button, is a safe measure of it.
  QFont pogrubiona = okno.font();
  pogrubiona.setBold(true);
  constexpr int kPrzyciskiTytulu = 120;
  const int szerokosc = QFontMetrics(pogrubiona).horizontalAdvance(okno.windowTitle()) + kPrzyciskiTytulu;
  uklad->addItem(new QSpacerItem(szerokosc, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), uklad->rowCount(),
                 0, 1, uklad->columnCount());
}

}  // namespace travo
