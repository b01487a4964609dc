// The two shipped coastline files, read with the program's own loader: their size,
// that every point lies on its planet, the pen-up rule, short segments, and that the
// frame puts known places where the scenes expect them.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/scene_table.h"
#include "core_test_support.h"

namespace {

using core_test::CoreFixture;
using core_test::ReadFileBytes;
using core_test::TempFolder;
using core_test::WriteFileBytes;

struct Point {
    double x, y, z;
};

bool IsPenUp(const Point& p) { return p.x == 0 && p.y == 0; }

double Distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// A place given by latitude and longitude, in the file's frame: the prime axis runs
// through longitude lon0 (93 E on the Earth, 0 on Mars).
Point Place(double radius, double lon0, double lat, double lon) {
    const double rad = 3.141592653589793 / 180.0;
    return {radius * std::cos(lat * rad) * std::cos((lon - lon0) * rad),
            radius * std::cos(lat * rad) * std::sin((lon - lon0) * rad), radius * std::sin(lat * rad)};
}

struct Landmark {
    const char* name;
    double lat, lon, within_km;
};

struct OutlineFile {
    const char* file;
    const char* scene;
    double radius, lon0;
    std::vector<Landmark> landmarks;
};

class OutlineFiles : public CoreFixture {
protected:
    TempFolder folder;

    // The points the loader reads from the shipped file, points 1 to count.
    std::vector<Point> Load(const OutlineFile& f, int& lines_with_comma) {
        std::string bytes = ReadFileBytes(std::filesystem::path(KELVARA_SOURCE_DIR) / "data" / f.file);
        EXPECT_FALSE(bytes.empty()) << f.file << " is missing or empty";
        lines_with_comma = 0;
        std::string line;
        for (char c : bytes + "\n") {
            if (c == '\r' || c == '\n') {
                if (line.find(',') != std::string::npos) ++lines_with_comma;
                line.clear();
            } else {
                line += c;
            }
        }
        WriteFileBytes(f.file, bytes);
        StartScene(f.scene);
        LoadOutlineData();
        EXPECT_TRUE(host.failures.empty());
        EXPECT_EQ(host.tones, 0) << "the loader found " << f.file;
        std::vector<Point> points;
        for (int n = 1; n <= lines_with_comma && n <= 1100; ++n) points.push_back({OutlineX(n), OutlineY(n), OutlineZ(n)});
        return points;
    }

    void Check(const OutlineFile& f) {
        SCOPED_TRACE(f.file);
        int lines = 0;
        std::vector<Point> p = Load(f, lines);
        ASSERT_GT(lines, 100);
        EXPECT_LE(lines, 1100) << "the loader reads no more than 1100 points";
        EXPECT_EQ(OutlineX(1101), 0);

        // Rings: a pen-up point (0, 0, 0) between two rings, each ring closed by its
        // first point again, every point of a ring on the sphere, no long segment.
        size_t first = 0;
        int rings = 0;
        ASSERT_FALSE(IsPenUp(p.front()));
        for (size_t i = 0; i <= p.size(); ++i) {
            if (i < p.size() && !IsPenUp(p[i])) {
                EXPECT_NEAR(std::hypot(p[i].x, p[i].y, p[i].z), f.radius, 0.5) << "point " << i + 1;
                if (i > first) {
                    EXPECT_LT(Distance(p[i - 1], p[i]), 300.0) << "segment ending at point " << i + 1;
                }
                continue;
            }
            if (i < p.size()) {
                EXPECT_EQ(p[i].z, 0) << "pen-up point " << i + 1 << " is 0,0,0";
            }
            ASSERT_GE(i, first + 4) << "ring ending before point " << i + 1 << " has at least three corners";
            EXPECT_EQ(p[i - 1].x, p[first].x) << "ring ending at point " << i << " is closed";
            EXPECT_EQ(p[i - 1].y, p[first].y) << "ring ending at point " << i << " is closed";
            EXPECT_EQ(p[i - 1].z, p[first].z) << "ring ending at point " << i << " is closed";
            ++rings;
            first = i + 1;
            if (i + 1 < p.size()) {
                ASSERT_FALSE(IsPenUp(p[i + 1])) << "one pen-up point between rings";
            }
        }
        EXPECT_GT(rings, 10);

        // Where the scenes look, the outline passes close by.
        for (const Landmark& m : f.landmarks) {
            Point place = Place(f.radius, f.lon0, m.lat, m.lon);
            double nearest = 1e9;
            for (const Point& q : p)
                if (!IsPenUp(q)) nearest = std::min(nearest, Distance(q, place));
            EXPECT_LT(nearest, m.within_km) << m.name;
        }
    }
};

TEST_F(OutlineFiles, WorldOutline) {
    Check({"WorldOutlineData.dat",
           "Saginaw 1",
           6371.0,
           93.0,
           {{"head of Saginaw Bay", 43.65, -83.85, 25.0},
            {"south end of Lake Michigan", 41.62, -87.3, 35.0},
            {"mouth of Chesapeake Bay", 37.0, -76.0, 25.0},
            {"head of Delaware Bay", 39.6, -75.5, 30.0},
            {"Cape Cod", 41.7, -70.0, 25.0},
            {"Nile delta, Rosetta mouth", 31.45, 30.35, 20.0},
            {"west end of Crete", 35.5, 23.55, 30.0},
            {"east end of Cyprus", 35.65, 34.55, 25.0},
            {"Strait of Gibraltar", 36.0, -5.6, 50.0},
            {"Bab el Mandeb", 12.6, 43.4, 30.0}}});
}

TEST_F(OutlineFiles, MarsOutline) {
    Check({"MarsOutlineData.dat",
           "MARS",
           3396.0,
           0.0,
           {{"Orcus Patera, north end", 17.25, 179.08, 10.0},
            {"Orcus Patera, south end", 10.95, 177.93, 10.0},
            {"Olympus Mons caldera", 18.65, -133.8, 40.0},
            {"north rim of Hellas", -23.0, 70.5, 30.0}}});
}

}  // namespace
