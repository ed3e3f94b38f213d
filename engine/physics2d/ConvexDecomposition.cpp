/*
 * Splits a polygon outline into convex pieces. DecomposeConvex cleans the outline, winds it
 * counter-clockwise, cuts it into triangles with EarClipper and lets Merge join neighbours while
 * the union stays convex and small enough. Polygons are lists of indices into the cleaned
 * vertices, so that vector must not change once clipping has begun. A false result means the
 * outline crosses itself or a corner had to be clipped by force; the pieces are filled in even
 * then.
 */
#include "engine/physics2d/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {
namespace {

// Points closer than this are one point.
constexpr float kWeldDistance = 1e-4f;
// |sin| of the turn below which a vertex counts as collinear with its neighbours.
constexpr float kCollinearSine = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The turn at b going a -> b -> c, normalised to a sine; positive turns left.
float TurnSine(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 e1 = b - a, e2 = c - b;
    const float scale = glm::length(e1) * glm::length(e2);
    // Dividing by both lengths makes the result independent of scale: (0,0), (2,0), (2,3) gives 6
    // / 6 = 1. An edge of length zero counts as no turn.
    return scale > 0.0f ? Cross(e1, e2) / scale : 0.0f;
}

// Inclusive of the boundary: a point on an ear's edge blocks it, keeping the clip safe.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects a, b, c counter-clockwise; only then are all three products non-negative inside.
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

std::vector<Vector2> CleanOutline(std::span<const Vector2> outline) {
    std::vector<Vector2> v;
    v.reserve(outline.size());
    for (Vector2 p : outline)
        if (v.empty() || glm::distance(p, v.back()) > kWeldDistance) v.push_back(p);
    while (v.size() > 1 && glm::distance(v.front(), v.back()) <= kWeldDistance) v.pop_back();
    // Dropping a point can make its neighbours collinear, so repeat until nothing changes.
    bool changed = true;
    while (changed && v.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < v.size() && v.size() >= 3;) {
            const Vector2 prev = v[(i + v.size() - 1) % v.size()];
            const Vector2 next = v[(i + 1) % v.size()];
            // A sine near zero means going straight on or doubling straight back, so thin spikes
            // are removed along with collinear points.
            if (std::fabs(TurnSine(prev, v[i], next)) <= kCollinearSine || glm::distance(prev, next) <= kWeldDistance) {
                // `i` stays put, as the following point has moved into its place.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return v;
}

using Polygon = std::vector<int>;

// The vertices still to be cut form a ring linked by index; clipping relinks two neighbours and
// moves no points. `v` is a reference, so the vertices must outlive the clipper.
struct EarClipper {
    const std::vector<Vector2>& v;
    std::vector<int> prev, next;
    bool approximate = false;

    explicit EarClipper(const std::vector<Vector2>& vertices) : v(vertices), prev(v.size()), next(v.size()) {
        const int n = static_cast<int>(v.size());
        for (int i = 0; i < n; ++i) {
            prev[static_cast<size_t>(i)] = (i + n - 1) % n;
            next[static_cast<size_t>(i)] = (i + 1) % n;
        }
    }

    Vector2 At(int i) const { return v[static_cast<size_t>(i)]; }
    int Prev(int i) const { return prev[static_cast<size_t>(i)]; }
    int Next(int i) const { return next[static_cast<size_t>(i)]; }

    bool Convex(int i) const { return TurnSine(At(Prev(i)), At(i), At(Next(i))) > kCollinearSine; }

    bool IsEar(int i) const {
        if (!Convex(i)) return false;
        const int a = Prev(i), c = Next(i);
        const Vector2 pa = At(a), pb = At(i), pc = At(c);
        // Visits the ring's other vertices, from the one after c round to the one before a.
        for (int j = Next(c); j != a; j = Next(j)) {
            const Vector2 p = At(j);
            // A vertex touching a corner (a pinched outline) does not block the ear.
            if (p == pa || p == pb || p == pc) continue;
            if (InTriangle(p, pa, pb, pc)) return false;
        }
        return true;
    }

    // The triangle holds the edge Next -> Prev while the ring keeps Prev -> Next. These opposite
    // directions are how Merge later finds the two sides of a cut.
    void Clip(int i, std::vector<Polygon>& out) {
        out.push_back({Prev(i), i, Next(i)});
        next[static_cast<size_t>(Prev(i))] = Next(i);
        prev[static_cast<size_t>(Next(i))] = Prev(i);
    }

    // Needs at least three vertices. Each clip removes one and the last three form the final
    // triangle, so 5 vertices give 3 triangles.
    void Run(std::vector<Polygon>& out) {
        int remaining = static_cast<int>(v.size());
        int i = 0;
        int misses = 0;
        while (remaining > 3) {
            if (IsEar(i)) {
                const int back = Prev(i);
                Clip(i, out);
                --remaining;
                // Clipping changed the corner at the previous vertex, which may now be an ear.
                i = back;
                misses = 0;
                continue;
            }
            i = Next(i);
            if (++misses <= remaining) continue;
            // A full turn without an ear: the outline crosses itself. Clip the first convex
            // corner anyway (or any corner) so the rest still gets covered.
            approximate = true;
            // If no corner is convex, `remaining` steps bring `pick` back to `i`, and that one is
            // clipped.
            int pick = i;
            for (int k = 0; k < remaining; ++k, pick = Next(pick))
                if (Convex(pick)) break;
            const int back = Prev(pick);
            Clip(pick, out);
            --remaining;
            i = back;
            misses = 0;
        }
        out.push_back({Prev(i), i, Next(i)});
    }
};

// Whether segments ab and cd cross at a point inside both.
bool Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Strict signs leave out segments that only touch or overlap. For (0,0)-(2,2) and (0,2)-(2,0)
    // the values are 4, -4, -4, 4, so they cross.
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

bool SelfCrossing(const std::vector<Vector2>& v) {
    const size_t n = v.size();
    // Compares edge i with each later edge that shares no vertex with it, so the cost grows with
    // the square of the vertex count.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (Cross(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) return true;
        }
    return false;
}

// Keeps the direction: (1, 2) and (2, 1) give different keys.
uint64_t EdgeKey(int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

bool ConvexPolygon(const std::vector<Vector2>& v, const Polygon& p) {
    const size_t n = p.size();
    for (size_t k = 0; k < n; ++k) {
        const Vector2 a = v[static_cast<size_t>(p[(k + n - 1) % n])];
        const Vector2 b = v[static_cast<size_t>(p[k])];
        const Vector2 c = v[static_cast<size_t>(p[(k + 1) % n])];
        // Slight right turns pass as straight, so rounding does not block a merge.
        if (TurnSine(a, b, c) < -kCollinearSine) return false;
    }
    return true;
}

// The union of p (which holds edge a -> b) and q (which holds b -> a), without that edge.
Polygon Join(const Polygon& p, const Polygon& q, size_t edgeInP) {
    // With p = 0 1 2, q = 0 2 3 and the shared edge 2 -> 0 in p, p contributes 0 1 2 and q adds 3,
    // giving 0 1 2 3.
    const size_t np = p.size(), nq = q.size();
    const int a = p[edgeInP];
    Polygon joined;
    joined.reserve(np + nq - 2);
    for (size_t k = 0; k < np; ++k) joined.push_back(p[(edgeInP + 1 + k) % np]);  // b ... a
    size_t at = 0;
    while (q[at] != a) ++at;
    for (size_t k = 1; k + 1 < nq; ++k) joined.push_back(q[(at + k) % nq]);  // after a, before b
    return joined;
}

// Hertel-Mehlhorn: greedily drops inner edges whose removal keeps the union convex.
void Merge(const std::vector<Vector2>& v, std::vector<Polygon>& polygons) {
    // Merged pieces are only marked dead until the end, because `owner` refers to pieces by index.
    std::vector<bool> alive(polygons.size(), true);
    std::unordered_map<uint64_t, size_t> owner;
    for (size_t i = 0; i < polygons.size(); ++i) {
        const Polygon& p = polygons[i];
        for (size_t k = 0; k < p.size(); ++k) owner[EdgeKey(p[k], p[(k + 1) % p.size()])] = i;
    }
    for (size_t i = 0; i < polygons.size(); ++i) {
        if (!alive[i]) continue;
        bool merged = true;
        while (merged) {
            merged = false;
            Polygon& p = polygons[i];
            for (size_t k = 0; k < p.size() && !merged; ++k) {
                const int a = p[k], b = p[(k + 1) % p.size()];
                // All pieces wind the same way, so the neighbour holds this edge reversed. An edge
                // of the outline normally has no such partner.
                const auto found = owner.find(EdgeKey(b, a));
                if (found == owner.end() || found->second == i || !alive[found->second]) continue;
                const Polygon& q = polygons[found->second];
                if (p.size() + q.size() - 2 > static_cast<size_t>(kMaxConvexVertices)) continue;
                Polygon joined = Join(p, q, k);
                if (!ConvexPolygon(v, joined)) continue;
                alive[found->second] = false;
                p = std::move(joined);
                // Puts the edges taken over from the neighbour under `i`, so that later lookups
                // find the union and not the dead piece. The scan then restarts, since `p` has new
                // contents.
                for (size_t e = 0; e < p.size(); ++e) owner[EdgeKey(p[e], p[(e + 1) % p.size()])] = i;
                merged = true;
            }
        }
    }
    size_t out = 0;
    for (size_t i = 0; i < polygons.size(); ++i)
        if (alive[i]) {
            // `out` never runs ahead of `i`, so no live piece is overwritten; the test avoids
            // moving a piece onto itself.
            if (out != i) polygons[out] = std::move(polygons[i]);
            ++out;
        }
    polygons.resize(out);
}

}  // namespace

// Twice the enclosed area, positive for counter-clockwise outlines: the unit square gives 2, or -2
// when clockwise. An empty outline gives 0.
float SignedArea2(std::span<const Vector2> outline) {
    float sum = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

bool DecomposeConvex(std::span<const Vector2> outline, std::vector<ConvexPiece>& pieces) {
    pieces.clear();
    std::vector<Vector2> v = CleanOutline(outline);
    // An outline that collapses to fewer than three points counts as success with no pieces.
    if (v.size() < 3) return true;
    // The ear and convexity tests take a left turn as convex, so a clockwise outline has to be
    // reversed before clipping.
    if (SignedArea2(v) < 0.0f) std::reverse(v.begin(), v.end());

    const bool crossing = SelfCrossing(v);
    std::vector<Polygon> polygons;
    polygons.reserve(v.size());
    EarClipper clipper(v);
    clipper.Run(polygons);
    Merge(v, polygons);

    pieces.reserve(polygons.size());
    for (const Polygon& p : polygons) {
        ConvexPiece piece;
        // The vertex limit in Merge is what bounds `piece.count` here.
        for (int index : p) piece.points[static_cast<size_t>(piece.count++)] = v[static_cast<size_t>(index)];
        pieces.push_back(piece);
    }
    return !crossing && !clipper.approximate;
}

}  // namespace Engine
