// The list of every scene, in menu order: its id, its exact name (the bytes the
// menu, the keys and the saved pictures use), its family, the key that starts it
// and the facts about it that code would otherwise find by comparing names. The
// scene table, the ids and the profiles are all made from this one list, so a new
// scene is one row here and its own folder.
//
// KELVARA_SCENE(id, name, family, key, extended, profile fields...)
//   key       a Ctrl+letter code, or an F-key scan code when `extended` is set;
//             0 for a scene no key of its own reaches. Rows that share a key are
//             taken in turn by that key, in list order.
//   profile   designated initialisers of SceneProfile (scene_table.h), in its
//             declaration order; a field left out keeps the Earth scenes' value.
//
// KELVARA_SCENE_KEY(id, key, image prefix, reverse time) gives a scene a further
// Ctrl+letter key that starts it into its own picture folder.
//
// No include guard: the includer defines KELVARA_SCENE and KELVARA_SCENE_KEY
// before each inclusion.

#ifndef KELVARA_SCENE_KEY
#define KELVARA_SCENE_KEY(id, key, prefix, reverse)
#define KELVARA_SCENE_KEY_DEFAULTED
#endif

// F1 to F5: skip impacts past the Earth, seen from the side.
KELVARA_SCENE(SwiftTuttleFromAbove, "Swift Tuttle from above at 66.55 degrees after impact - Relative Speed 42 km/s",
              TwoDimensional, 59, true, .debrisOrbits = DebrisOrbitGroup::FromAbove, .debrisOrbitSample = 4)
KELVARA_SCENE(FromAbove45, "From Above at 45 degrees - Relative Speed 40 km/s", TwoDimensional, 60, true,
              .debrisOrbits = DebrisOrbitGroup::FromAbove, .debrisOrbitSample = 4)
KELVARA_SCENE(OvertakingEarth, "Overtaking Earth from behind at 10 km/s", TwoDimensional, 61, true,
              .debrisOrbits = DebrisOrbitGroup::AlongTrack)
KELVARA_SCENE(CrossingFromSun, "Crossing from Sun 100km comet - Relative Speed 40 km/s", TwoDimensional, 62, true,
              .debrisOrbits = DebrisOrbitGroup::Crossing)
KELVARA_SCENE(HeadOnImpact, "Head On Impact as if Halley's comet hit - Relative Speed 70 km/s", TwoDimensional, 63,
              true, .debrisOrbits = DebrisOrbitGroup::AlongTrack, .debrisOrbitSample = 4)

// Among the planets.
KELVARA_SCENE(SwiftTuttleImpact, "SwiftTuttle Impact at Start", SwiftTuttle, 17, false)
KELVARA_SCENE(SwiftTuttleOrbit, "SwiftTuttle Orbit, outgassing along the orbit", SwiftTuttle, 23, false)
KELVARA_SCENE(Encke, "Encke", Encke, 11, false, .keyImagePrefix = "D:/CometImages/", .keyReverseTime = "No")
KELVARA_SCENE_KEY(Encke, 9, "D:/CometEnckeImages1/", "Yes")  // Ctrl+I, also Tab
KELVARA_SCENE_KEY(Encke, 15, "D:/CometEnckeImages3/", "No")  // Ctrl+O

// Past Jupiter before the Earth.
KELVARA_SCENE(JupiterThenEarthTwice, "Impact Jupiter then Earth twice at 1.5 and 1.6 years later", Jupiter, 5, false)
KELVARA_SCENE(JupiterThenEarthYearLater, "Impact Jupiter then Earth a year later", Jupiter, 18, false)
KELVARA_SCENE(JupiterNearMissEarth, "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later", Jupiter, 20,
              false, .jupiterFragmentSetA = true)
KELVARA_SCENE(EarthNotJupiter, "Impact Earth not Jupiter", Jupiter, 21, false, .sunCentred = true)
KELVARA_SCENE(JupiterThenEarth10, "Impact Jupiter then Earth 10.2 years later", Jupiter, 25, false)

// Comets striking a rotating globe.
KELVARA_SCENE(CarolinaBays, "Carolina Bays", GlobeImpact, 19, false, .imagePrefix = "D:/CometImages/")
KELVARA_SCENE(Saginaw1, "Saginaw 1", GlobeImpact, 4, false, .ejecta = EjectaSet::Saginaw,
              .ejectaColour = 0xFFFFFF00u, .imagePrefix = "D:/CometImages/")
KELVARA_SCENE(Saginaw2, "Saginaw 2", GlobeImpact, 6, false, .ejecta = EjectaSet::Saginaw,
              .secondBandColours = true, .imagePrefix = "D:/CometImages/")
KELVARA_SCENE(Egypt, "Egypt", GlobeImpact, 7, false, .outlineTurn = {true, true, -1.74, -0.4084},
              .ejecta = EjectaSet::Egypt, .ejectaColour = 0xFFFF0000u,
              .closeUpWindow = {-4173, 1534, 4173, 6237}, .markerLabelRows = 150,
              .imagePrefix = "D:/CometImages/Egypt")
// Ctrl+M is also Enter: late in a scene the key is taken for Enter.
KELVARA_SCENE(Mars, "MARS", GlobeImpact, 13, false, .planet = PlanetBody::Mars, .outlineFile = "MarsOutlineData.dat",
              .ejecta = EjectaSet::Mars, .ejectaColour = 0xFFC8C8C8u, .closeUpWindow = {-2086, -474, 2086, 1877},
              .markerColour = 0xFF0000FFu, .imagePrefix = "D:/CometImages/Mars")

// The globe under the sky of comets' paths; Ctrl+N takes the three Earth skies in turn.
KELVARA_SCENE(EarthEnckeNov, "Earth and Encke Nov", EnckeSky, 14, false, .outlineTurn = {true, true, 2.315, 0.4084},
              .imagePrefix = "D:/CometImages/Earth")
KELVARA_SCENE(EarthEnckeJuly, "Earth and Encke July", EnckeSky, 14, false, .outlineTurn = {true, true, 0, 0.4084},
              .imagePrefix = "D:/CometImages/Earth")
KELVARA_SCENE(EarthSwiftTuttle, "Earth and ST", EnckeSky, 14, false, .outlineTurn = {true, true, -0.47, 0.4084},
              .imagePrefix = "D:/CometImages/Earth")
KELVARA_SCENE(VenusEncke, "Venus and Encke", EnckeSky, 22, false, .planet = PlanetBody::Venus,
              .imagePrefix = "D:/CometImages/Venus")
KELVARA_SCENE(MercuryEncke, "Mercury and Encke", EnckeSky, 2, false, .planet = PlanetBody::Mercury,
              .imagePrefix = "D:/CometImages/Mercury")
// No key starts it; the globe procedure still knows it. Its outline keeps the
// turn about z it holds and is only tilted; it keeps the image prefix it finds.
KELVARA_SCENE(EnckeSwiftTuttleOrigins, "Encke and Swift-Tuttle Origins", EnckeSky, 0, false,
              .outlineTurn = {true, false, 0, 0.4084})

// The presentations of their own.
KELVARA_SCENE(ChesapeakeBay, "ChesapeakeBay", Chesapeake, 10, false, .ejecta = EjectaSet::Jetting,
              .markerLabelRows = 300, .imagePrefix = "D:/CometImages/")
KELVARA_SCENE(ImpactDemonstration, "Demonstration of impact probabilities", ImpactStats, 1, false,
              .imagePrefix = "D:/CometImages/")
KELVARA_SCENE(DemoShapes, "Demo Shapes", SingleImpact, 12, false, .imagePrefix = "D:/CometImages/")

#ifdef KELVARA_SCENE_KEY_DEFAULTED
#undef KELVARA_SCENE_KEY
#undef KELVARA_SCENE_KEY_DEFAULTED
#endif
