// The comparison of the ticked profiles as a JSON array.
#pragma once

#include <QJsonArray>

#include "analysis/PorownanieProfili.h"

namespace travo::cli {

// One object per ticked profile, in list order: NazwaProfila,
// MaxNaprezenieObl [kPa], WykorzystanieNaprezen, MinUgiecieWzgledne,
// WykorzystanieUgiec, Wykorzystanie, MasaBelki_kg, NaprezeniaOk, UgieciaOk.
// A figure the analysis could not give is null.
QJsonArray PorownanieJakoJson(const TPorownanieProfili& porownanie);

}  // namespace travo::cli
