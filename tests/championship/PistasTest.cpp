/*
 * Sets a track number and minimum time in the shared results state, calls AvancarPista and checks
 * both fields: tracks 1 to 7 move on, the other numbers tried stay as they are.
 */
#include "CampeonatoFixture.hpp"
#include "championship/Pistas.hpp"

namespace championship::testing {
namespace {

using PistasTest = CampeonatoFixture;

struct CasoAvanco {
  std::int32_t de;
  std::int32_t para;
  std::int32_t tempoMin;
};

TEST_F(PistasTest, AdvanceMovesToTheNextTrackAndItsTempoMin) {
  const CasoAvanco casos[] = {{1, 2, 26000}, {2, 3, 25000}, {3, 4, 25000}, {4, 5, 25000},
                              {5, 6, 25000}, {6, 7, 25000}, {7, 8, 26000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    resultados().fase = c.de;
    // No expected tempoMin is 1, so a step that changes fase but forgets tempoMin fails here.
    resultados().tempoMin = 1;
    AvancarPista();
    EXPECT_EQ(resultados().fase, c.para);
    EXPECT_EQ(resultados().tempoMin, c.tempoMin);
  }
}

TEST_F(PistasTest, AdvanceLeavesAnyOtherTrackNumberAlone) {
  for (std::int32_t fase : {8, 0, -1, 9, 1000}) {
    SCOPED_TRACE(fase);
    resultados().fase = fase;
    resultados().tempoMin = 12345;
    AvancarPista();
    EXPECT_EQ(resultados().fase, fase);
    EXPECT_EQ(resultados().tempoMin, 12345);
  }
}

}  // namespace
}  // namespace championship::testing
