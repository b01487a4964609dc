#!/usr/bin/env python3
"""Makes Kelvara's two coastline outline files, data/WorldOutlineData.dat and
data/MarsOutlineData.dat.

File format (what the program's outline loader reads)
  One point per line, "x,y,z" in km in the planet's own frame, centred on the planet.
  A line 0,0,0 lifts the pen between two rings; every ring is closed by repeating its
  first point. At most 1100 points per file; a first title line without a comma is
  skipped by the loader. No segment is longer than MAX_SEGMENT_KM, because the globe
  scenes decide a segment's visibility from its first point alone.

Earth
  Frame: radius 6371 km, +z to the north pole, +x through latitude 0 and longitude
  93 E, +y through latitude 0 and longitude 177 W:
      x = R cos(lat) cos(lon - 93), y = R cos(lat) sin(lon - 93), z = R sin(lat).
  Source: GSHHG, the Global Self-consistent Hierarchical High-resolution Geography,
  version 2.3.7 (P. Wessel and W. H. F. Smith, "A global, self-consistent,
  hierarchical, high-resolution shoreline database", J. Geophys. Res. 101(B4),
  8741-8743, 1996), low resolution ("-Dl"), shorelines (level 1) and lakes (level 2),
  as packaged by Debian in gmt-gshhg-low 2.3.7 and read with GMT's `gmt coast -M`
  (Debian package gmt).
  Licence of the source data: GNU Lesser General Public License, version 3 or later
  (LGPL-3+), Copyright 2014 The GMT Team (/usr/share/doc/gmt-gshhg-low/copyright).
  The generated file is a simplified derivative of that data and is under the same
  licence.
  Processing: GMT prints the shorelines cut into its storage bins; the pieces are
  joined end to end into closed rings again. Rings are chosen by area (a smaller
  limit in the regions that the scenes show closely, see REGIONS), then simplified
  (see simplify), each region with the tolerance that fits its own point budget.

Mars
  Frame: radius 3396 km, +z north, +x through 0 E, +y through 90 E (planetocentric
  latitude, east longitude). The outlines are idealised shapes (ellipses, a band along
  a spine) placed from the published positions and sizes in MARS_FEATURES and
  VALLES_MARINERIS below, which are rounded values of general planetary knowledge
  (IAU/USGS nomenclature centres and commonly quoted diameters), not traced from
  images. They are this project's own work.

Usage
  tools/make_outlines.sh            (installs gmt and gmt-gshhg-low if missing)
  python3 tools/make_outlines.py [--out DIR]
The program and its tests need only the generated files, not GMT.
"""

import argparse
import math
import os
import subprocess
import sys

MAX_POINTS = 1100
MAX_SEGMENT_KM = 298.0  # kept below the 300 km that the scenes can bear

EARTH_RADIUS_KM = 6371.0
EARTH_LON0_DEG = 93.0
MARS_RADIUS_KM = 3396.0

# ----------------------------------------------------------------------------------
# Earth regions. A point belongs to the first region whose box holds it; the rest of
# the world is "World". Each region gets its own simplification, tuned to its budget
# of points, and its own smallest island and smallest lake kept (km^2). A ring is kept
# when it reaches the smallest limit of the regions it touches.
#   name, lon_min, lon_max, lat_min, lat_max, budget, min_island_km2, min_lake_km2
NONE = 1.0e12
REGIONS = [
    # Saginaw Bay, where the "Saginaw" comets strike.
    ("SaginawBay", -84.3, -82.3, 43.4, 44.6, 8, NONE, 15000.0),
    # The Great Lakes: Superior, Michigan, Huron, Erie, Ontario (GSHHG joins
    # Superior, Michigan and Huron into one ring).
    ("GreatLakes", -93.0, -75.5, 40.8, 49.5, 85, NONE, 15000.0),
    # Chesapeake and Delaware Bays.
    ("ChesapeakeDelaware", -77.6, -74.6, 36.7, 40.2, 35, 3000.0, NONE),
    # The Black Sea sits inside the Mediterranean box but is not looked at closely.
    ("BlackSea", 26.5, 42.0, 41.3, 47.8, 14, NONE, NONE),
    # The Aegean with Crete, around the "Egypt" scene's eruption.
    ("Aegean", 22.0, 28.6, 34.8, 41.0, 55, 3000.0, NONE),
    # The Nile delta.
    ("NileDelta", 29.0, 32.6, 30.5, 31.8, 10, NONE, NONE),
    # The rest of the Mediterranean, with Cyprus.
    ("Mediterranean", -6.5, 37.0, 29.5, 46.5, 72, 5000.0, NONE),
    # The Red Sea with the gulfs of Suez and Aqaba.
    ("RedSea", 32.0, 44.5, 12.0, 29.5, 22, NONE, NONE),
    # The Atlantic coast from Nova Scotia to Florida.
    ("AtlanticCoast", -82.0, -59.0, 25.5, 46.0, 56, 3000.0, NONE),
    # The Gulf coast from Texas to the Florida Keys.
    ("GulfCoast", -98.5, -80.0, 24.4, 31.5, 30, NONE, NONE),
]
WORLD_MIN_AREA_KM2 = 200000.0
# Smaller islands kept all the same, each named by a point inside it (lon, lat).
ALSO_KEEP = [
    ("Newfoundland", -56.0, 48.8),
    ("Cuba", -79.0, 22.0),
    ("Iceland", -19.0, 64.9),
    ("New Zealand, North Island", 175.4, -39.9),
    ("New Zealand, South Island", 170.5, -43.8),
    ("Java", 110.0, -7.3),
]
WORLD_MIN_LAKE_AREA_KM2 = 100000.0  # the Caspian Sea only
ISLAND_MAX_KM2 = 1.0e6  # land rings smaller than this are islands (Greenland is one)

# ----------------------------------------------------------------------------------
# Mars features: name, centre latitude (deg N), centre longitude (deg E),
# extent along the long axis (km), extent across it (km), azimuth of the long axis
# (deg from north toward east), points on the ring.
MARS_FEATURES = [
    # Orcus Patera: an elongated depression about 380 x 140 km whose long axis runs
    # roughly north-south (a little east of north). The "MARS" comets graze it along
    # that axis, from about 17 N to 11 N, so its rim is drawn with short segments, as
    # a rounded rectangle rather than an ellipse (exponent below).
    ("Orcus Patera", 14.1, 178.5, 380.0, 140.0, 10.0, 120),
    # Elysium: the volcano and its two neighbours.
    ("Elysium Mons", 24.8, 146.9, 240.0, 240.0, 0.0, 32),
    ("Elysium Mons caldera", 24.8, 146.9, 14.0, 14.0, 0.0, 8),
    ("Hecates Tholus", 32.1, 150.2, 180.0, 180.0, 0.0, 24),
    ("Albor Tholus", 18.8, 150.4, 160.0, 160.0, 0.0, 24),
    # Olympus Mons: the basal scarp and the nested caldera.
    ("Olympus Mons", 18.65, 226.2, 600.0, 600.0, 0.0, 48),
    ("Olympus Mons caldera", 18.4, 226.0, 85.0, 60.0, 90.0, 16),
    # The three Tharsis Montes, south-west to north-east.
    ("Arsia Mons", -8.26, 239.3, 435.0, 435.0, 0.0, 40),
    ("Arsia Mons caldera", -8.26, 239.3, 110.0, 110.0, 0.0, 16),
    ("Pavonis Mons", 1.48, 247.0, 375.0, 375.0, 0.0, 36),
    ("Pavonis Mons caldera", 1.48, 247.0, 47.0, 47.0, 0.0, 12),
    ("Ascraeus Mons", 11.9, 255.5, 480.0, 480.0, 0.0, 40),
    ("Ascraeus Mons caldera", 11.9, 255.5, 60.0, 60.0, 0.0, 12),
    # The three great impact basins.
    ("Hellas Planitia", -42.4, 70.5, 2300.0, 2300.0, 0.0, 64),
    ("Argyre Planitia", -49.7, 316.0, 1800.0, 1800.0, 0.0, 56),
    ("Isidis Planitia", 12.9, 87.0, 1500.0, 1500.0, 0.0, 48),
    # The residual polar caps, the northern one about the pole (its centre is put just
    # off the pole, where directions are defined), the southern one off the pole.
    ("North polar cap", 89.5, 0.0, 1000.0, 1000.0, 0.0, 48),
    ("South polar cap", -87.0, 315.0, 400.0, 400.0, 0.0, 24),
]
ORCUS_RIM_EXPONENT = 3.0  # superellipse: 2 = ellipse, larger = boxier

# Valles Marineris as a band around its spine from Noctis Labyrinthus to Eos Chasma:
# latitude (deg N), longitude (deg E), width of the canyon system there (km).
VALLES_MARINERIS = [
    (-6.5, 262.0, 250.0),   # Noctis Labyrinthus, eastern end
    (-7.0, 271.0, 120.0),   # Ius Chasma
    (-7.8, 280.0, 300.0),   # Ius and Tithonium, toward Melas
    (-9.5, 287.0, 600.0),   # Melas with Candor and Ophir to the north
    (-12.0, 294.0, 250.0),  # Coprates Chasma, west
    (-13.5, 300.0, 150.0),  # Coprates Chasma
    (-13.0, 306.0, 180.0),  # Coprates Chasma, east
    (-11.0, 312.0, 350.0),  # Capri and Ganges Chasmata
    (-11.5, 318.0, 300.0),  # Eos Chasma
]


# ----------------------------------------------------------------------------------
# Geometry helpers.

def to_xyz(lat, lon, radius, lon0=0.0):
    phi = math.radians(lat)
    lam = math.radians(lon - lon0)
    return (radius * math.cos(phi) * math.cos(lam),
            radius * math.cos(phi) * math.sin(lam),
            radius * math.sin(phi))


def unit(p):
    n = math.sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2])
    return (p[0] / n, p[1] / n, p[2] / n)


def dist(a, b):
    return math.sqrt((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2)


def point_chord_distance(p, a, b):
    """Distance in km of point p from the straight chord a-b (all on one sphere)."""
    ab = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    ap = (p[0] - a[0], p[1] - a[1], p[2] - a[2])
    ll = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2]
    if ll == 0.0:
        return dist(p, a)
    t = max(0.0, min(1.0, (ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / ll))
    q = (a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2])
    return dist(p, q)


def slerp(a, b, t, radius):
    ua, ub = unit(a), unit(b)
    dot = max(-1.0, min(1.0, ua[0] * ub[0] + ua[1] * ub[1] + ua[2] * ub[2]))
    om = math.acos(dot)
    if om < 1e-12:
        return a
    sa = math.sin((1 - t) * om) / math.sin(om)
    sb = math.sin(t * om) / math.sin(om)
    return tuple(radius * (sa * ua[i] + sb * ub[i]) for i in range(3))


def densify_count(a, b):
    """Points to insert between a and b so that no piece exceeds MAX_SEGMENT_KM."""
    return max(0, math.ceil(dist(a, b) / MAX_SEGMENT_KM) - 1)


def densify(points, radius):
    """Inserts great-circle points into an open polyline (first and last kept)."""
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = densify_count(a, b)
        for k in range(1, n + 1):
            out.append(slerp(a, b, k / (n + 1), radius))
        out.append(b)
    return out


def destination(lat, lon, azimuth_deg, distance_km, radius):
    """The point reached from (lat, lon) along the great circle of the azimuth."""
    phi1, lam1 = math.radians(lat), math.radians(lon)
    th, d = math.radians(azimuth_deg), distance_km / radius
    phi2 = math.asin(math.sin(phi1) * math.cos(d) + math.cos(phi1) * math.sin(d) * math.cos(th))
    lam2 = lam1 + math.atan2(math.sin(th) * math.sin(d) * math.cos(phi1),
                             math.cos(d) - math.sin(phi1) * math.sin(phi2))
    return math.degrees(phi2), math.degrees(lam2)


def bearing(lat1, lon1, lat2, lon2):
    phi1, phi2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    return math.degrees(math.atan2(math.sin(dl) * math.cos(phi2),
                                   math.cos(phi1) * math.sin(phi2)
                                   - math.sin(phi1) * math.cos(phi2) * math.cos(dl)))


def ring_area_km2(lonlat):
    """Area enclosed by a ring of (lon, lat) on the Earth, and whether it encloses a pole."""
    total = 0.0
    turn = 0.0
    n = len(lonlat)
    for i in range(n):
        lon1, lat1 = lonlat[i]
        lon2, lat2 = lonlat[(i + 1) % n]
        d = (lon2 - lon1 + 180.0) % 360.0 - 180.0
        turn += d
        total += math.radians(d) * (2.0 + math.sin(math.radians(lat1)) + math.sin(math.radians(lat2)))
    area = abs(total) * EARTH_RADIUS_KM ** 2 / 2.0
    polar = abs(turn) > 180.0
    return area, polar


# ----------------------------------------------------------------------------------
# Simplification of an open polyline of 3-D points (first and last point kept).
# A shortcut from source point i to source point j is allowed when its chord is at
# most MAX_SEGMENT_KM long, passes within tol of every source point it skips, and
# skips no more than SKIP_PATH_KM of line. Of all chains of allowed shortcuts the
# one with the fewest points is taken, and among those the one closest to the
# source (Imai and Iri's method). The kept points are points of the source line, so
# the short segments the scenes need cost no shape. Only where two neighbouring
# source points are farther apart than MAX_SEGMENT_KM are points put in along the
# great circle.
SKIP_PATH_KM = 5.0 * MAX_SEGMENT_KM
PRESIMPLIFY_KM = 5.0  # finer source detail is dropped first, for speed


def douglas_peucker(points, tol):
    keep = {0, len(points) - 1}
    stack = [(0, len(points) - 1)]
    while stack:
        i, j = stack.pop()
        if j <= i + 1:
            continue
        best, best_k = -1.0, -1
        for k in range(i + 1, j):
            d = point_chord_distance(points[k], points[i], points[j])
            if d > best:
                best, best_k = d, k
        if best > tol:
            keep.add(best_k)
            stack.append((i, best_k))
            stack.append((best_k, j))
    return [points[k] for k in sorted(keep)]


def shortest_chain(pts, lo, hi, tol):
    """Indices from lo to hi of the chain with the fewest points (then the least error)."""
    inf = (1 << 30, 0.0)
    best = {lo: (0, 0.0)}
    back = {}
    limit = tol * tol
    for i in range(lo, hi):
        bi = best.get(i, inf)
        # The neighbour is always reachable, through filler points when far.
        step = (bi[0] + 1 + densify_count(pts[i], pts[i + 1]), bi[1])
        if step < best.get(i + 1, inf):
            best[i + 1], back[i + 1] = step, i
        path = dist(pts[i], pts[i + 1])
        ax, ay, az = pts[i]
        for j in range(i + 2, hi + 1):
            path += dist(pts[j - 1], pts[j])
            if path > SKIP_PATH_KM:
                break
            bx, by, bz = pts[j][0] - ax, pts[j][1] - ay, pts[j][2] - az
            ll = bx * bx + by * by + bz * bz
            if ll > MAX_SEGMENT_KM * MAX_SEGMENT_KM or ll == 0.0:
                continue
            # Largest distance of a skipped point from the chord (squared).
            worst = 0.0
            for k in range(i + 1, j):
                px, py, pz = pts[k][0] - ax, pts[k][1] - ay, pts[k][2] - az
                t = (px * bx + py * by + pz * bz) / ll
                t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
                dx, dy, dz = px - t * bx, py - t * by, pz - t * bz
                d = dx * dx + dy * dy + dz * dz
                if d > worst:
                    worst = d
                    if d > limit:
                        break
            if worst > limit:
                continue
            cand = (bi[0] + 1, bi[1] + math.sqrt(worst))
            if cand < best.get(j, inf):
                best[j], back[j] = cand, i
    chain = [hi]
    while chain[-1] != lo:
        chain.append(back[chain[-1]])
    chain.reverse()
    return chain


def edges_cross(p1, p2, p3, p4):
    """Whether two short chords cross (or touch), seen on the tangent plane at p1-p2."""
    m1 = ((p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, (p1[2] + p2[2]) / 2)
    m2 = ((p3[0] + p4[0]) / 2, (p3[1] + p4[1]) / 2, (p3[2] + p4[2]) / 2)
    if dist(m1, m2) > (dist(p1, p2) + dist(p3, p4)) / 2 + 1e-6:
        return False
    n = unit(m1)
    helper = (1.0, 0.0, 0.0) if abs(n[0]) < 0.9 else (0.0, 1.0, 0.0)
    u = unit((n[1] * helper[2] - n[2] * helper[1], n[2] * helper[0] - n[0] * helper[2],
              n[0] * helper[1] - n[1] * helper[0]))
    v = (n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0])

    def flat(p):
        s = p[0] * n[0] + p[1] * n[1] + p[2] * n[2]
        return ((p[0] * u[0] + p[1] * u[1] + p[2] * u[2]) / s,
                (p[0] * v[0] + p[1] * v[1] + p[2] * v[2]) / s)

    a, b, c, d = flat(p1), flat(p2), flat(p3), flat(p4)

    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])

    o1, o2 = orient(a, b, c), orient(a, b, d)
    o3, o4 = orient(c, d, a), orient(c, d, b)
    return o1 * o2 <= 0 and o3 * o4 <= 0


def first_crossing(pts, chain):
    """Chain positions (a, b), a < b, of two edges that cross, or None."""
    m = len(chain) - 1
    cell = MAX_SEGMENT_KM
    grid = {}
    for e in range(m):
        p, q = pts[chain[e]], pts[chain[e + 1]]
        key = tuple(math.floor((p[c] + q[c]) / 2.0 / cell) for c in range(3))
        grid.setdefault(key, []).append(e)
    closed = pts[chain[0]] == pts[chain[-1]]
    for a in range(m):
        p, q = pts[chain[a]], pts[chain[a + 1]]
        key = tuple(math.floor((p[c] + q[c]) / 2.0 / cell) for c in range(3))
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    for b in grid.get((key[0] + dx, key[1] + dy, key[2] + dz), ()):
                        if b < a + 2 or (closed and a == 0 and b == m - 1):
                            continue  # neighbours share a point
                        if edges_cross(p, q, pts[chain[b]], pts[chain[b + 1]]):
                            return a, b
    return None


def simplify(points, tol, radius):
    pts = douglas_peucker(points, min(PRESIMPLIFY_KM, tol / 4.0))
    closed = pts[0] == pts[-1]
    chain = shortest_chain(pts, 0, len(pts) - 1, tol)
    # A closed ring keeps at least four corners, so that no island shrinks to a line.
    t = tol
    while closed and len(chain) < 5 and len(chain) < len(pts):
        t /= 2.0
        chain = shortest_chain(pts, 0, len(pts) - 1, t)
    # A shortcut may cross another one where a spit or an inlet is narrower than the
    # tolerance: the two shortcuts are done again, more finely, until the outline no
    # longer crosses itself.
    finer = {}  # source index where a shortcut starts -> tolerance it was redone with
    for _ in range(1000):
        hit = first_crossing(pts, chain)
        if hit is None or all(chain[p + 1] == chain[p] + 1 for p in hit):
            break  # nothing left to refine
        # Work from the later edge so that the earlier one's position stays valid.
        for pos in sorted(hit, reverse=True):
            lo, hi = chain[pos], chain[pos + 1]
            t = finer.get(lo, tol) / 2.0
            sub = list(range(lo, hi + 1)) if t < 0.05 else shortest_chain(pts, lo, hi, t)
            for k in sub[:-1]:
                finer[k] = t
            chain = chain[:pos] + sub + chain[pos + 2:]
    return densify([pts[k] for k in chain], radius)


# ----------------------------------------------------------------------------------
# Earth: reading GSHHG through GMT and joining the bin pieces into rings.

def read_gshhg_rings():
    cmd = ["gmt", "coast", "-Rd", "-Dl", "-W", "-M", "-A0/1/2"]
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
    except FileNotFoundError:
        sys.exit("make_outlines: gmt not found; install the Debian packages gmt and gmt-gshhg-low")
    segs = []
    for line in out.splitlines():
        if line.startswith(">"):
            level = int(line.split("Level")[1]) if "Level" in line else 1
            segs.append([level, []])
            continue
        f = line.split()
        if len(f) >= 2:
            segs[-1][1].append((float(f[0]), float(f[1])))
    segs = [s for s in segs if len(s[1]) >= 2]

    def key(p):
        return (round(p[0] % 360.0, 5) % 360.0, round(p[1], 5))

    starts = {}
    for i, (_, pts) in enumerate(segs):
        if key(pts[0]) != key(pts[-1]):
            starts.setdefault(key(pts[0]), []).append(i)
    used = set()
    rings = []
    for i, (level, pts) in enumerate(segs):
        if i in used:
            continue
        used.add(i)
        ring = list(pts)
        while key(ring[-1]) != key(ring[0]):
            nxt = [j for j in starts.get(key(ring[-1]), []) if j not in used]
            if not nxt:
                sys.exit("make_outlines: a GSHHG ring does not close")
            used.add(nxt[0])
            ring += segs[nxt[0]][1][1:]
        ring = ring[:-1]  # drop the repeated first point
        # Drop repeated points (bin joins) and normalise longitudes.
        clean = []
        for lon, lat in ring:
            p = (((lon + 180.0) % 360.0) - 180.0, lat)
            if not clean or key(p) != key(clean[-1]):
                clean.append(p)
        if len(clean) >= 3:
            rings.append((level, clean))
    return rings


def region_of(lon, lat):
    for idx, (_, lo0, lo1, la0, la1, _, _, _) in enumerate(REGIONS):
        if lo0 <= lon <= lo1 and la0 <= lat <= la1:
            return idx
    return len(REGIONS)  # the rest of the world


def inside(lon, lat, ring):
    """Whether (lon, lat) lies inside a ring of (lon, lat) that does not cross 180."""
    result = False
    for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
        if (y1 > lat) != (y2 > lat) and lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def select_earth_rings(rings):
    chosen = []
    for level, ring in rings:
        area, polar = ring_area_km2(ring)
        regions = {region_of(lon, lat) for lon, lat in ring}
        if level == 2:
            limit = min(REGIONS[r][7] if r < len(REGIONS) else WORLD_MIN_LAKE_AREA_KM2
                        for r in regions)
        else:
            limit = min(REGIONS[r][6] if r < len(REGIONS) else WORLD_MIN_AREA_KM2
                        for r in regions)
        if polar or area >= limit or (level == 1 and any(
                inside(lon, lat, ring) for _, lon, lat in ALSO_KEEP)):
            chosen.append((level, area, ring))
    chosen.sort(key=lambda c: -c[1])
    return chosen


class EarthRing:
    """A ring cut into runs of one region; each run is simplified on its own."""

    def __init__(self, lonlat, whole):
        pts = [to_xyz(lat, lon, EARTH_RADIUS_KM, EARTH_LON0_DEG) for lon, lat in lonlat]
        regs = [region_of(lon, lat) for lon, lat in lonlat]
        if whole:
            # An island is simplified as one piece, in the region of most of its points,
            # so that it keeps its corners even where a region's edge crosses it.
            regs = [max(set(regs), key=regs.count)] * len(regs)
        n = len(pts)
        cut = next((i for i in range(n) if regs[i] != regs[i - 1]), None)
        self.runs = []  # (region, points of the run incl. the first point of the next)
        if cut is None:
            # One region only: the ring is one closed run from its first point round.
            self.runs.append((regs[0], pts + [pts[0]]))
        else:
            pts = pts[cut:] + pts[:cut]
            regs = regs[cut:] + regs[:cut]
            start = 0
            for i in range(1, n + 1):
                if i == n or regs[i] != regs[start]:
                    end = i if i < n else 0
                    run = pts[start:i] + [pts[end]]
                    self.runs.append((regs[start], run))
                    start = i
        self.cache = {}

    def simplified_run(self, k, tol):
        ck = (k, tol)
        if ck not in self.cache:
            _, run = self.runs[k]
            self.cache[ck] = simplify(run, tol, EARTH_RADIUS_KM)
        return self.cache[ck]

    def region_count(self, reg, tol):
        """Points the runs of one region add (a run's last point starts the next run)."""
        return sum(len(self.simplified_run(k, tol)) - 1
                   for k, (r, _) in enumerate(self.runs) if r == reg)

    def points(self, tols):
        out = []
        for k, (reg, _) in enumerate(self.runs):
            out += self.simplified_run(k, tols[reg])[:-1]
        if len(out) < 3:
            sys.exit("make_outlines: a ring lost its corners")
        return out + [out[0]]  # closed


def fit_tolerance(rings, reg, budget):
    """Tolerance (km) that uses most of the budget of points of region reg.

    Finer tolerances mostly cost more points, but not always (the crossing repair and
    the bridging of inlets jump), so a bisection finds the neighbourhood and a scan
    below it takes the tolerance with the most points that still fit."""
    def count(tol):
        return sum(r.region_count(reg, tol) for r in rings)
    lo, hi = 0.5, 1000.0
    if count(hi) > budget:
        sys.exit(f"make_outlines: region {REGIONS[reg][0] if reg < len(REGIONS) else 'World'}"
                 f" cannot fit {budget} points")
    while hi / lo > 1.02:
        mid = math.sqrt(lo * hi)
        if count(mid) > budget:
            lo = mid
        else:
            hi = mid
    best = (count(hi), -hi)
    for k in range(1, 13):
        t = hi * 0.98 ** k
        n = count(t)
        if n <= budget and (n, -t) > best:
            best = (n, -t)
    return -best[1], best[0]


def make_earth():
    rings = [EarthRing(r, level == 1 and area < ISLAND_MAX_KM2)
             for level, area, r in select_earth_rings(read_gshhg_rings())]
    overhead = 2 * len(rings) - 1  # a closing point per ring, a pen-up between rings
    world = len(REGIONS)
    tols = {}
    report = []
    for i, reg in enumerate(REGIONS):
        tols[i], n = fit_tolerance(rings, i, reg[5])
        report.append((reg[0], tols[i], n))
    # What the regions leave of their budgets goes to the rest of the world.
    world_budget = MAX_POINTS - overhead - sum(n for _, _, n in report)
    tols[world], n = fit_tolerance(rings, world, world_budget)
    report.append(("World", tols[world], n))
    out = [r.points(tols) for r in rings]
    return out, report, len(rings)


# ----------------------------------------------------------------------------------
# Mars.

def feature_ring(lat0, lon0, along, across, azimuth, n, exponent=2.0):
    pts = []
    for k in range(n):
        t = 2.0 * math.pi * k / n
        c, s = math.cos(t), math.sin(t)
        # Superellipse: |u/a|^e + |v/b|^e = 1.
        u = (along / 2.0) * math.copysign(abs(c) ** (2.0 / exponent), c)
        v = (across / 2.0) * math.copysign(abs(s) ** (2.0 / exponent), s)
        th = math.radians(azimuth)
        north = u * math.cos(th) - v * math.sin(th)
        east = u * math.sin(th) + v * math.cos(th)
        d = math.hypot(north, east)
        lat, lon = destination(lat0, lon0, math.degrees(math.atan2(east, north)), d,
                               MARS_RADIUS_KM)
        pts.append(to_xyz(lat, lon, MARS_RADIUS_KM))
    return pts


def band_ring(spine):
    """Closed outline of a band of varying width around a spine of (lat, lon, width)."""
    left, right = [], []
    for i, (lat, lon, width) in enumerate(spine):
        a = spine[max(i - 1, 0)]
        b = spine[min(i + 1, len(spine) - 1)]
        az = bearing(a[0], a[1], b[0], b[1])
        left.append(destination(lat, lon, az - 90.0, width / 2.0, MARS_RADIUS_KM))
        right.append(destination(lat, lon, az + 90.0, width / 2.0, MARS_RADIUS_KM))
    return [to_xyz(lat, lon, MARS_RADIUS_KM) for lat, lon in left + right[::-1]]


def make_mars():
    rings = []
    for name, lat, lon, along, across, az, n in MARS_FEATURES:
        e = ORCUS_RIM_EXPONENT if name == "Orcus Patera" else 2.0
        rings.append(feature_ring(lat, lon, along, across, az, n, e))
    rings.append(band_ring(VALLES_MARINERIS))
    closed = []
    for r in rings:
        closed.append(densify(r + [r[0]], MARS_RADIUS_KM))
    return closed


# ----------------------------------------------------------------------------------
# Output.

def fmt(v):
    s = f"{v:.3f}"
    return "0.000" if s == "-0.000" else s


def write_outline(path, title, rings):
    lines = [title]
    count = 0
    for i, ring in enumerate(rings):
        if i > 0:
            lines.append("0,0,0")
            count += 1
        for p in ring:
            x, y = fmt(p[0]), fmt(p[1])
            if x == "0.000" and y == "0.000":
                sys.exit("make_outlines: a point would read as a pen-up point")
            lines.append(f"{x},{y},{fmt(p[2])}")
            count += 1
    if count > MAX_POINTS:
        sys.exit(f"make_outlines: {path} would hold {count} points")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return count


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                  "..", "data"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    earth, report, nrings = make_earth()
    n = write_outline(os.path.join(args.out, "WorldOutlineData.dat"),
                      "Kelvara world outline in km from GSHHG 2.3.7 (LGPL-3+) - see tools/make_outlines.py",
                      earth)
    print(f"WorldOutlineData.dat: {n} points in {nrings} rings")
    for name, tol, count in report:
        print(f"  {name:14s} tolerance {tol:8.2f} km  {count:4d} points")

    mars = make_mars()
    n = write_outline(os.path.join(args.out, "MarsOutlineData.dat"),
                      "Kelvara Mars outline in km - see tools/make_outlines.py",
                      mars)
    print(f"MarsOutlineData.dat: {n} points in {len(mars)} rings")


if __name__ == "__main__":
    main()
