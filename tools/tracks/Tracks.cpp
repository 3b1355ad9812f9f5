#include "Tracks.hpp"

namespace tracks {

namespace {

// Gates in the order they are flown: P a plain pylon, L a loop, E a figure eight;
// A the lane at z = 250 (the start lane), B the lane at z = 0.
constexpr Lane A = Lane::A;
constexpr Lane B = Lane::B;
GatePlan P(Lane lane, double x) { return {GateKind::Plain, lane, x}; }
GatePlan L(Lane lane, double x) { return {GateKind::Loop, lane, x}; }
GatePlan E(Lane lane, double x) { return {GateKind::Eight, lane, x}; }

// Track 1: a harbour town. Wide spacing, three lane changes, one loop.
TrackPlan harbour() {
  return {1,
          "harbour town",
          {{{0.95, 0.95, 0.92}}, {{0.85, 0.2, 0.18}}, {{0.8, 0.62, 0.3}}, {{0.35, 0.45, 0.62}}},
          {{"Farol", "cylinder", {{3900, 0, 700}}, {{40, 220, 40}}, 0},
           {"FarolTopo", "cone", {{3900, 220, 700}}, {{50, 50, 50}}, 1},
           {"Armazem1", "box", {{800, 0, 900}}, {{300, 90, 140}}, 2},
           {"Armazem2", "box", {{1250, 0, 950}}, {{220, 120, 160}}, 3},
           {"Armazem3", "box", {{2600, 0, 880}}, {{260, 80, 120}}, 2}},
          {P(A, 450), P(A, 900), P(B, 1350), P(B, 1800), L(A, 2350), P(A, 2900), P(B, 3400), P(B, 3850)},
          4400,
          54};
}

// Track 2: windmill hills. Lanes alternate more often; two loops.
TrackPlan windmills() {
  return {2,
          "windmill hills",
          {{{0.35, 0.62, 0.3}}, {{0.95, 0.93, 0.88}}, {{0.5, 0.33, 0.2}}},
          {{"Colina1", "sphere", {{900, -150, 1100}}, {{900, 400, 500}}, 0},
           {"Colina2", "sphere", {{2800, -180, 1300}}, {{1200, 480, 600}}, 0},
           {"Moinho1", "cylinder", {{1100, 0, 850}}, {{36, 160, 36}}, 1},
           {"Pas1", "box", {{1100, 150, 825}}, {{8, 150, 8}}, 2},
           {"Moinho2", "cylinder", {{3600, 0, 900}}, {{36, 180, 36}}, 1},
           {"Pas2", "box", {{3600, 170, 875}}, {{150, 8, 8}}, 2}},
          {P(A, 400), P(B, 800), P(B, 1200), L(B, 1650), P(A, 2150), P(A, 2550), P(B, 2950), L(B, 3450), P(A, 3950),
           P(A, 4300)},
          4600,
          30};
}

// Track 3: desert mesas. The first figure eight.
TrackPlan mesas() {
  return {3,
          "desert mesas",
          {{{0.76, 0.4, 0.25}}, {{0.9, 0.78, 0.55}}, {{0.3, 0.55, 0.3}}},
          {{"Mesa1", "box", {{700, 0, 1200}}, {{600, 260, 300}}, 0},
           {"Mesa2", "box", {{2300, 0, 1400}}, {{800, 320, 360}}, 0},
           {"Duna", "sphere", {{3400, -80, 1000}}, {{900, 220, 400}}, 1},
           {"Cacto1", "cylinder", {{1500, 0, 700}}, {{16, 90, 16}}, 2},
           {"Cacto2", "cylinder", {{3900, 0, 720}}, {{18, 110, 18}}, 2}},
          {P(A, 350), P(B, 700), L(B, 1050), P(A, 1450), P(B, 1800), P(A, 2150), E(A, 2550), P(B, 3000), P(A, 3350),
           P(B, 3700), P(A, 4050)},
          4300,
          103};
}

// Track 4: snowy mountains. Two loops and a figure eight.
TrackPlan snowPeaks() {
  return {4,
          "snowy mountains",
          {{{0.5, 0.52, 0.58}}, {{0.97, 0.98, 1.0}}, {{0.15, 0.35, 0.22}}},
          {{"Pico1", "cone", {{1000, 0, 1500}}, {{900, 700, 900}}, 0},
           {"Neve1", "cone", {{1000, 460, 1500}}, {{310, 240, 310}}, 1},
           {"Pico2", "cone", {{3000, 0, 1700}}, {{1100, 850, 1100}}, 0},
           {"Neve2", "cone", {{3000, 560, 1700}}, {{380, 290, 380}}, 1},
           {"Pinheiro1", "cone", {{1900, 0, 750}}, {{50, 140, 50}}, 2},
           {"Pinheiro2", "cone", {{2050, 0, 800}}, {{40, 110, 40}}, 2}},
          {P(A, 350), P(B, 650), L(B, 950), P(A, 1300), E(A, 1650), P(B, 2050), P(A, 2350), L(A, 2700), P(B, 3050),
           P(B, 3350), P(A, 3650), P(B, 3950)},
          4150,
          50};
}

// Track 5: palm islands. Tighter lane changes.
TrackPlan palmIslands() {
  return {5,
          "palm islands",
          {{{0.93, 0.85, 0.6}}, {{0.45, 0.3, 0.18}}, {{0.2, 0.6, 0.25}}},
          {{"Ilha1", "sphere", {{1200, -40, 900}}, {{500, 90, 300}}, 0},
           {"Palmeira1", "cylinder", {{1200, 0, 900}}, {{10, 120, 10}}, 1},
           {"Folhas1", "sphere", {{1200, 110, 900}}, {{80, 24, 80}}, 2},
           {"Ilha2", "sphere", {{3000, -40, 1100}}, {{700, 110, 400}}, 0},
           {"Palmeira2", "cylinder", {{3000, 0, 1100}}, {{12, 140, 12}}, 1},
           {"Folhas2", "sphere", {{3000, 130, 1100}}, {{90, 26, 90}}, 2}},
          {P(B, 320), P(A, 580), L(A, 880), P(B, 1180), P(A, 1430), E(A, 1750), P(B, 2100), P(A, 2350), P(B, 2600),
           L(B, 2900), P(A, 3200), P(B, 3450), P(A, 3700), P(B, 3950)},
          4100,
          66};
}

// Track 6: a city at dusk. Two figure eights.
TrackPlan duskCity() {
  return {6,
          "city at dusk",
          {{{0.2, 0.22, 0.35}}, {{0.4, 0.28, 0.45}}, {{1.0, 0.85, 0.45}, 0.8}},
          {{"Torre1", "box", {{600, 0, 1000}}, {{160, 520, 160}}, 0},
           {"Torre2", "box", {{1400, 0, 1200}}, {{200, 700, 200}}, 1},
           {"Janelas2", "box", {{1400, 300, 1098}}, {{150, 300, 4}}, 2},
           {"Torre3", "box", {{2500, 0, 1100}}, {{180, 600, 180}}, 0},
           {"Agulha", "cone", {{2500, 600, 1100}}, {{60, 200, 60}}, 1},
           {"Torre4", "box", {{3400, 0, 1300}}, {{240, 460, 240}}, 1},
           {"Janelas4", "box", {{3400, 150, 1178}}, {{180, 250, 4}}, 2}},
          {P(A, 300), P(B, 550), E(B, 850), P(A, 1180), P(B, 1420), L(B, 1700), P(A, 2000), E(A, 2300), P(B, 2650),
           P(A, 2880), L(A, 3150), P(B, 3450), P(A, 3700)},
          3950,
          22};
}

// Track 7: an autumn forest with a castle. Three loops, two figure eights.
TrackPlan autumnCastle() {
  return {7,
          "autumn forest with a castle",
          {{{0.55, 0.55, 0.55}}, {{0.65, 0.18, 0.15}}, {{0.9, 0.5, 0.15}}, {{0.85, 0.7, 0.2}}},
          {{"Castelo", "box", {{2000, 0, 1300}}, {{500, 200, 200}}, 0},
           {"TorreEsquerda", "cylinder", {{1750, 0, 1300}}, {{90, 320, 90}}, 0},
           {"TelhadoEsquerdo", "cone", {{1750, 320, 1300}}, {{120, 120, 120}}, 1},
           {"TorreDireita", "cylinder", {{2250, 0, 1300}}, {{90, 320, 90}}, 0},
           {"TelhadoDireito", "cone", {{2250, 320, 1300}}, {{120, 120, 120}}, 1},
           {"Arvore1", "sphere", {{700, 20, 800}}, {{160, 180, 160}}, 2},
           {"Arvore2", "sphere", {{3200, 20, 850}}, {{180, 200, 180}}, 3}},
          {P(A, 300), P(B, 530), L(B, 800), P(A, 1080), E(A, 1350), P(B, 1680), P(A, 1900), L(A, 2160), P(B, 2430),
           E(B, 2700), P(A, 3030), L(A, 3300), P(B, 3580), P(A, 3800)},
          3900,
          37};
}

// Track 8: a volcano at night. Three loops, three figure eights, tight lane changes.
TrackPlan volcanoNight() {
  return {8,
          "volcano at night",
          {{{0.18, 0.15, 0.16}}, {{1.0, 0.4, 0.1}, 1.0}, {{0.3, 0.27, 0.25}}},
          {{"Vulcao", "cone", {{2000, 0, 1800}}, {{1600, 900, 1600}}, 0},
           {"Lava", "sphere", {{2000, 860, 1800}}, {{260, 80, 260}}, 1},
           {"Rocha1", "sphere", {{700, -20, 800}}, {{220, 120, 160}}, 2},
           {"Rocha2", "sphere", {{3300, -20, 900}}, {{260, 140, 180}}, 2}},
          {P(A, 300), P(B, 520), L(B, 800), P(A, 1080), E(A, 1350), P(B, 1620), P(A, 1840), L(A, 2100), E(A, 2380),
           P(B, 2650), L(B, 2920), P(A, 3180), E(A, 3450), P(B, 3700)},
          3850,
          1};
}

}  // namespace

std::vector<TrackPlan> championshipTracks() {
  return {harbour(), windmills(), mesas(), snowPeaks(), palmIslands(), duskCity(), autumnCastle(), volcanoNight()};
}

}  // namespace tracks
