// Label layout: usual places kept, the nearest free place along the label's
// direction, merged equal loads, and what gives way when there is no room.
#include <gtest/gtest.h>

#include "graphics/PlotnoZapisujace.h"
#include "graphics/UkladOpisow.h"

namespace travo {
namespace {

using R = TRodzajOpisu;

// A level label whose text is 7 px per character, its box one pixel wider on
// each side and 13 px high, the text starting at (x, y).
TZadanieOpisu Poziomy(const std::string& tekst, int x, int y, R rodzaj = R::WartoscWykresu) {
  TZadanieOpisu z;
  z.Tekst = " " + tekst + " ";
  z.Rodzaj = rodzaj;
  z.Odniesienie = {x, y};
  z.SzerokoscTekstu = 7 * LiczbaZnakow(z.Tekst);
  z.Pole = {x - 1, y, x + z.SzerokoscTekstu + 1, y + 13};
  z.Kotwica = {x, y};
  return z;
}

// A turned label 13 px wide, reading upwards from (x, y).
TZadanieOpisu Obrocony(const std::string& tekst, int x, int y) {
  TZadanieOpisu z = Poziomy(tekst, x, y, R::Reakcja);
  z.Obrocony = true;
  z.Pole = {x, y - z.SzerokoscTekstu, x + 13, y};
  return z;
}

std::vector<TOpisUmieszczony> Rozmiesc(const std::vector<TZadanieOpisu>& z, int W = 400, int H = 200) {
  return RozmiescOpisy(z, W, H, [](const std::string& t) { return 7 * LiczbaZnakow(t); });
}

TEST(UkladOpisow, LabelsThatMeetNothingKeepTheirPlaces) {
  const std::vector<TZadanieOpisu> z = {Poziomy("4mm", 100, 50), Poziomy("l/326", 100, 63),
                                        Obrocony("R=100N", 300, 190), Poziomy("'557", 10, 10, R::Obciazenie)};
  const auto u = Rozmiesc(z);
  ASSERT_EQ(u.size(), z.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    EXPECT_EQ(u[i].Zadanie, i);
    EXPECT_EQ(u[i].Pole, z[i].Pole) << i;
    EXPECT_EQ(u[i].Odniesienie, z[i].Odniesienie) << i;
    EXPECT_FALSE(u[i].Linia) << i;
  }
}

TEST(UkladOpisow, ACollidingLabelMovesToTheNearestFreePlaceAlongItsDirection) {
  const struct {
    const char* nazwa;
    std::vector<TZadanieOpisu> z;
    TPunkt przesuniecie;  // of the last label
    bool linia;
  } przypadki[] = {
      // The ratio at the deflection's node hangs just below it, near enough to need no leader.
      {"same place", {Poziomy("4mm", 100, 50), Poziomy("l/326", 100, 50)}, {0, 13}, false},
      // Above when asked to break ties upwards.
      {"ties upwards",
       {Poziomy("4mm", 100, 50),
        [] {
          TZadanieOpisu z = Poziomy("l/326", 100, 50);
          z.WGore = true;
          return z;
        }()},
       {0, -13},
       false},
      // A free gap too small for the label is passed over.
      {"gap passed over",
       {Poziomy("A", 100, 50), Poziomy("B", 100, 70), Poziomy("C", 100, 36), Poziomy("D", 100, 56)},
       {0, 27},
       true},
      // A turned label goes sideways, to the nearer side.
      {"turned sideways", {Obrocony("R=2251N", 300, 190), Obrocony("M=120Nm", 305, 190)}, {8, 0}, false},
      // The long turned reaction texts are placed first; a value gives way.
      {"reactions first", {Obrocony("R=2251N", 300, 190), Poziomy("129MPa", 280, 150)}, {0, -36}, true},
      // A value covering a dimension text gives way; the dimension keeps its row.
      {"dimension stays",
       {Poziomy("2400mm", 150, 180, R::Wymiar), Poziomy("250Nm", 160, 175)},
       {0, -8},
       false},
      // A label running off the bottom comes inside, flush with the edge.
      {"off the picture", {Obrocony("R=2251/1301N", 300, 260)}, {0, -60}, false},
  };
  for (const auto& p : przypadki) {
    const auto u = Rozmiesc(p.z);
    ASSERT_EQ(u.size(), p.z.size()) << p.nazwa;
    for (std::size_t i = 0; i + 1 < u.size(); ++i) EXPECT_EQ(u[i].Pole, p.z[i].Pole) << p.nazwa;
    const TProstokat oczekiwane = p.z.back().Pole.Przesuniety(p.przesuniecie.x, p.przesuniecie.y);
    EXPECT_EQ(u.back().Pole, oczekiwane) << p.nazwa;
    EXPECT_EQ(u.back().Odniesienie, (TPunkt{p.z.back().Odniesienie.x + p.przesuniecie.x,
                                            p.z.back().Odniesienie.y + p.przesuniecie.y}))
        << p.nazwa;
    EXPECT_EQ(u.back().Linia, p.linia) << p.nazwa;
  }
}

TEST(UkladOpisow, EqualNeighbouringLoadsWithoutRoomBecomeOneLabel) {
  // Twelve "'557" labels 5 px apart in a picture two rows high.
  std::vector<TZadanieOpisu> z;
  for (int i = 0; i < 12; ++i) z.push_back(Poziomy("'557", 100 + 5 * i, 13, R::Obciazenie));
  z.push_back(Poziomy("'80", 300, 13, R::Obciazenie));
  const auto u = Rozmiesc(z, 400, 26);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].Tekst, " 12× '557 ");
  // The merged label ends where the first load's label ends, at its height.
  const int x2 = z[0].Pole.x2;
  EXPECT_EQ(u[0].Pole, (TProstokat{x2 - (7 * 10 + 2), 13, x2, 26}));
  EXPECT_EQ(u[0].Odniesienie, (TPunkt{x2 - 71, 13}));
  EXPECT_EQ(u[1].Tekst, " '80 ");
  EXPECT_EQ(u[1].Pole, z.back().Pole);

  // Two of them find room above each other and stay apart.
  z.resize(2);
  const auto dwa = Rozmiesc(z, 400, 26);
  ASSERT_EQ(dwa.size(), 2u);
  EXPECT_EQ(dwa[0].Tekst, " '557 ");
  EXPECT_EQ(dwa[1].Tekst, " '557 ");
}

TEST(UkladOpisow, WithNoRoomLoadsGiveWayAndValuesStay) {
  // A picture one label high and as wide as one label.
  const std::vector<TZadanieOpisu> z = {Poziomy("12", 1, 0), Poziomy("34", 1, 0),
                                        Poziomy("56", 1, 0, R::Obciazenie)};
  const auto u = Rozmiesc(z, 30, 13);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].Pole, z[0].Pole);
  EXPECT_EQ(u[1].Tekst, " 34 ");
  EXPECT_EQ(u[1].Pole, z[1].Pole);
}

TEST(UkladOpisow, AValueWhoseColumnIsFullGoesAcrossALoadDoesNot) {
  // Two dimension texts fill the column of a picture two rows high.
  const std::vector<TZadanieOpisu> wymiary = {Poziomy("1", 1, 0, R::Wymiar), Poziomy("2", 1, 13, R::Wymiar)};
  std::vector<TZadanieOpisu> z = wymiary;
  z.push_back(Poziomy("3", 1, 0));
  auto u = Rozmiesc(z, 60, 26);
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[2].Pole, z[2].Pole.Przesuniety(23, 0));
  z.back().Rodzaj = R::Obciazenie;
  u = Rozmiesc(z, 60, 26);
  EXPECT_EQ(u.size(), 2u);
}

TEST(UkladOpisow, BoxesMeetOnlyWhenTheyShareAPixel) {
  const TProstokat a{0, 0, 10, 10};
  EXPECT_TRUE(Przecinaja(a, {9, 9, 20, 20}));
  EXPECT_FALSE(Przecinaja(a, {10, 0, 20, 10}));
  EXPECT_FALSE(Przecinaja(a, {0, 10, 10, 20}));
  EXPECT_TRUE(Zawiera({0, 0, 10, 10}, a));
  EXPECT_FALSE(Zawiera({0, 0, 10, 9}, a));
}

}  // namespace
}  // namespace travo
