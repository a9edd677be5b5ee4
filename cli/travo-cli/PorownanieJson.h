// The comparison of the ticked profiles as a JSON array.
#pragma once

#include "analysis/PorownanieProfili.h"
#include "files/PisarzJson.h"

namespace travo::cli {

// One object per ticked profile, in list order: NazwaProfila,
// MaxNaprezenieObl [kPa], WykorzystanieNaprezen, MinUgiecieWzgledne,
// WykorzystanieUgiec, Wykorzystanie, MasaBelki_kg, NaprezeniaOk, UgieciaOk
// (keys in sorted order). A figure the analysis could not give is null.
void PorownanieJakoJson(TPisarzJson& j, const TPorownanieProfili& porownanie);

}  // namespace travo::cli
