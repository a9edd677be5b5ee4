// travo-cli render: the picture the window's drawing area shows, written as a PNG file.
#include <QBuffer>
#include <QGuiApplication>
#include <QTextStream>

#include "cli/travo-cli/OpisyJson.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"
#include "cli/travo-cli/RenderObraz.h"
#include "cli/travo-cli/RenderOpcje.h"
#include "files/ZapisPliku.h"

namespace travo::cli {

namespace {

int Blad(const QString& tekst, int kod) {
  QTextStream(stderr) << "travo-cli: " << tekst << Qt::endl;
  return kod;
}

}  // namespace

int PolecenieRender(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  TOpcjeRender render;
  QString blad;
  if (!CzytajOpcjeRender(opcje, parser, render, blad)) return Blad(blad, kKodBladWywolania);
  // Text cannot be measured or drawn without a GUI application.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return Blad(QStringLiteral("render needs a GUI application"), kKodBladDanych);

  std::string bladCyklu;
  const auto przebieg = UruchomCykl(opcje, bladCyklu);
  if (!przebieg) return Blad(QString::fromStdString(bladCyklu), kKodBladDanych);
  TOpisyObrazu opisy;
  const QImage obraz = RysujObrazStrony(*przebieg, render, &opisy);
  if (obraz.isNull())
    return Blad(
        QStringLiteral("cannot make a picture of %1x%2 pixels").arg(render.Szerokosc).arg(render.Wysokosc),
        kKodBladDanych);
  // Encoded in memory and saved whole: a full disk must not cost the previous picture.
  QByteArray png;
  QBuffer bufor(&png);
  if (!bufor.open(QIODevice::WriteOnly) || !obraz.save(&bufor, "PNG") ||
      !ZapiszPlikBezpiecznie(render.Wyjscie.toStdString(),
                             std::string_view(png.constData(), static_cast<size_t>(png.size())), {}))
    return Blad(QStringLiteral("cannot write the picture '%1'").arg(render.Wyjscie), kKodBladDanych);
  if (!render.Opisy.isEmpty() && !ZapiszJson(render.Opisy, OpisyJson(opisy)))
    return Blad(QStringLiteral("cannot write the labels '%1'").arg(render.Opisy), kKodBladDanych);
  return kKodSukces;
}

}  // namespace travo::cli
