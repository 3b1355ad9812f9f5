/*
 * Holds the championship's course data, one function per track, which championshipTracks gathers
 * in racing order. Each function fills a TrackPlan by position: number, look, palette, landmarks,
 * gates, finish and clear skyline rows, so a field added in the middle of the struct shifts what
 * follows it here. Gates are listed by rising x, and trackSet numbers them by kind in that order.
 * Scenery stands at z = 440 or more, beyond the lane at z = 250.
 */
#include "Tracks.hpp"

#include "Props.hpp"

namespace tracks {

namespace {

// Gates in the order they are flown: P a plain pylon, L a loop, E a figure eight;
// A the lane at z = 250 (the start lane), B the lane at z = 0.
constexpr Lane A = Lane::A;
constexpr Lane B = Lane::B;
GatePlan P(Lane lane, double x) { return {GateKind::Plain, lane, x}; }
GatePlan L(Lane lane, double x) { return {GateKind::Loop, lane, x}; }
GatePlan E(Lane lane, double x) { return {GateKind::Eight, lane, x}; }
// A modelled prop standing at base, drawn at size.
Landmark M(const char* name, const char* prop, std::array<double, 3> base, std::array<double, 3> size) {
  // kOwnColours makes trackSet use the shared prop material and stand the mesh on its base.
  // Landmarks written out without M are built-in shapes: their paint is an index into the track's
  // palette, and trackSet lifts them by half their height.
  return {name, propPath(prop), base, size, kOwnColours};
}

// Track 1: a harbour town. Wide spacing, three lane changes, one loop.
TrackPlan harbour() {
  // The seven plain gates become T1_Porta01 to T1_Porta07 and the loop T1_Loop1. Gates are 450
  // apart, widening to 550 on both sides of the loop. Boats and buoys have a base slightly below
  // 0, so they sit in the water.
  return {1,
          "harbour town",
          {},
          {M("Farol", "lighthouse", {3900, 0, 700}, {300, 300, 300}),
           M("Rocha", "rock", {3990, -5, 640}, {80, 50, 70}),
           M("Armazem1", "warehouse_ochre", {800, 0, 900}, {300, 150, 140}),
           M("Armazem2", "warehouse_blue", {1250, 0, 950}, {220, 200, 160}),
           M("Armazem3", "warehouse_ochre", {2600, 0, 880}, {260, 130, 120}),
           M("Barco1", "boat_blue", {1500, -4, 540}, {90, 90, 90}),
           M("Barco2", "boat_red", {3150, -4, 580}, {80, 80, 80}),
           M("Boia1", "buoy", {620, -3, 440}, {16, 24, 16}),
           M("Boia2", "buoy", {2150, -3, 440}, {16, 24, 16}),
           M("Boia3", "buoy", {3620, -3, 440}, {16, 24, 16})},
          {P(A, 450), P(A, 900), P(B, 1350), P(B, 1800), L(A, 2350), P(A, 2900), P(B, 3400), P(B, 3850)},
          4400,
          54};
}

// Track 2: windmill hills. Lanes alternate more often; two loops.
TrackPlan windmills() {
  // The longest course: its finish at 4600 sets the length of the shared limits and the middle of
  // the water for all tracks.
  return {2,
          "windmill hills",
          {},
          {M("Colina1", "hill", {900, -150, 1100}, {900, 400, 500}),
           M("Colina2", "hill_wide", {2800, -180, 1300}, {1200, 480, 600}),
           M("Moinho1", "windmill", {1100, 0, 850}, {200, 200, 200}),
           M("Moinho2", "windmill", {3600, 0, 900}, {220, 220, 220})},
          {P(A, 400), P(B, 800), P(B, 1200), L(B, 1650), P(A, 2150), P(A, 2550), P(B, 2950), L(B, 3450), P(A, 3950),
           P(A, 4300)},
          4600,
          30};
}

// Track 3: desert mesas. The first figure eight.
TrackPlan mesas() {
  // The palette can stay empty because every landmark here wears its own colours. The 103 clear
  // rows are the most of any track and leave 153 of the 256 skyline rows to draw.
  return {3,
          "desert mesas",
          {},
          {M("Mesa1", "mesa", {700, 0, 1200}, {600, 260, 300}),
           M("Mesa2", "mesa", {2300, 0, 1400}, {800, 320, 360}),
           M("Duna", "dune", {3400, -80, 1000}, {900, 220, 400}),
           M("Cacto1", "cactus", {1500, 0, 700}, {60, 100, 60}),
           M("Cacto2", "cactus", {3900, 0, 720}, {70, 120, 70}),
           M("Cacto3", "cactus", {2700, 0, 760}, {50, 80, 50})},
          {P(A, 350), P(B, 700), L(B, 1050), P(A, 1450), P(B, 1800), P(A, 2150), E(A, 2550), P(B, 3000), P(A, 3350),
           P(B, 3700), P(A, 4050)},
          4300,
          103};
}

// Track 4: snowy mountains. Two loops and a figure eight.
TrackPlan snowPeaks() {
  // Gates follow each other at 300 to 400, with the wider gaps around the loops and the figure
  // eight.
  return {4,
          "snowy mountains",
          {},
          {M("Pico1", "peak", {1000, 0, 1500}, {900, 800, 900}),
           M("Pico2", "peak_tall", {3000, 0, 1700}, {1100, 950, 1100}),
           M("Pinheiro1", "pine", {1900, 0, 750}, {70, 150, 70}),
           M("Pinheiro2", "pine", {2050, 0, 800}, {60, 120, 60}),
           M("Pinheiro3", "pine", {600, 0, 780}, {60, 130, 60})},
          {P(A, 350), P(B, 650), L(B, 950), P(A, 1300), E(A, 1650), P(B, 2050), P(A, 2350), L(A, 2700), P(B, 3050),
           P(B, 3350), P(A, 3650), P(B, 3950)},
          4150,
          50};
}

// Track 5: palm islands. Tighter lane changes.
TrackPlan palmIslands() {
  // The palms' bases are raised to 40, 60 and 50 because they stand on the islands, so moving an
  // island means moving its palms. This is the only course that opens in lane B, which asks for a
  // lane change within the first 320.
  return {5,
          "palm islands",
          {},
          {M("Ilha1", "island", {1200, -40, 900}, {500, 90, 300}),
           M("Palmeira1", "palm", {1200, 40, 900}, {130, 150, 130}),
           M("Ilha2", "island", {3000, -40, 1100}, {700, 110, 400}),
           M("Palmeira2", "palm", {3000, 60, 1100}, {150, 170, 150}),
           M("Palmeira3", "palm", {3140, 50, 1060}, {110, 130, 110})},
          {P(B, 320), P(A, 580), L(A, 880), P(B, 1180), P(A, 1430), E(A, 1750), P(B, 2100), P(A, 2350), P(B, 2600),
           L(B, 2900), P(A, 3200), P(B, 3450), P(A, 3700), P(B, 3950)},
          4100,
          66};
}

// Track 6: a city at dusk. Two figure eights.
TrackPlan duskCity() {
  // The window boxes use paint 0, the palette's only entry. Janelas2 spans z 1094 to 1098, just in
  // front of Torre2, whose floor bands reach 1200 - 102 = 1098; it would vanish inside the tower
  // if the tower grew deeper or moved nearer.
  return {6,
          "city at dusk",
          {{{1.0, 0.85, 0.45}, 0.8}},
          {M("Torre1", "tower_navy", {600, 0, 1000}, {160, 520, 160}),
           M("Torre2", "tower_navy", {1400, 0, 1200}, {200, 700, 200}),
           {"Janelas2", "box", {{1400, 300, 1096}}, {{150, 300, 4}}, 0},
           M("Torre3", "tower_plum", {2500, 0, 1100}, {180, 600, 180}),
           M("Torre4", "tower_plum", {3400, 0, 1300}, {240, 460, 240}),
           {"Janelas4", "box", {{3400, 150, 1176}}, {{180, 250, 4}}, 0}},
          {P(A, 300), P(B, 550), E(B, 850), P(A, 1180), P(B, 1420), L(B, 1700), P(A, 2000), E(A, 2300), P(B, 2650),
           P(A, 2880), L(A, 3150), P(B, 3450), P(A, 3700)},
          3950,
          22};
}

// Track 7: an autumn forest with a castle. Three loops, two figure eights.
TrackPlan autumnCastle() {
  // The castle mesh is 1 across, so size 500 makes it 500 wide, with its round towers 0.64 * 500 =
  // 320 tall up to their roofs.
  return {7,
          "autumn forest with a castle",
          {},
          {M("Castelo", "castle", {2000, 0, 1300}, {500, 500, 500}),
           M("Arvore1", "tree_red", {700, 0, 800}, {180, 200, 180}),
           M("Arvore2", "tree_gold", {3200, 0, 850}, {200, 220, 200}),
           M("Arvore3", "tree_gold", {1100, 0, 900}, {160, 180, 160}),
           M("Arvore4", "tree_red", {2900, 0, 950}, {170, 190, 170})},
          {P(A, 300), P(B, 530), L(B, 800), P(A, 1080), E(A, 1350), P(B, 1680), P(A, 1900), L(A, 2160), P(B, 2430),
           E(B, 2700), P(A, 3030), L(A, 3300), P(B, 3580), P(A, 3800)},
          3900,
          37};
}

// Track 8: a volcano at night. Three loops, three figure eights, tight lane changes.
TrackPlan volcanoNight() {
  // Lava is lifted by half its height, 860 + 40 = 900, which puts its centre at the volcano's full
  // height of 900. Only here does a figure eight follow a loop with no plain gate between, at 2100
  // and 2380. One clear row is the least a skyline may have.
  return {8,
          "volcano at night",
          {{{1.0, 0.4, 0.1}, 1.0}},
          {M("Vulcao", "volcano", {2000, 0, 1800}, {1600, 900, 1600}),
           {"Lava", "sphere", {{2000, 860, 1800}}, {{260, 80, 260}}, 0},
           M("Rocha1", "boulder", {700, -20, 800}, {220, 150, 160}),
           M("Rocha2", "boulder", {3300, -20, 900}, {260, 170, 180})},
          {P(A, 300), P(B, 520), L(B, 800), P(A, 1080), E(A, 1350), P(B, 1620), P(A, 1840), L(A, 2100), E(A, 2380),
           P(B, 2650), L(B, 2920), P(A, 3180), E(A, 3450), P(B, 3700)},
          3850,
          1};
}

}  // namespace

// Each plan's number matches its place in this list. The number also names the track's object and
// its material paths, so two plans must not share one.
std::vector<TrackPlan> championshipTracks() {
  return {harbour(), windmills(), mesas(), snowPeaks(), palmIslands(), duskCity(), autumnCastle(), volcanoNight()};
}

}  // namespace tracks
