// The people of the match: player, goalkeeper and referee at five levels of
// detail, and the shadow figure.
//
// Every figure is drawn as the motion clips' figure (about 18 units tall)
// and written 33/18 times that size, as tall as the 256-colour match's
// bodies: a man about two yards tall against the 44.8-unit crossbar. Each
// stands at the origin, z up, facing +y, and has the same 21 bones with the same joint points in the same order (0
// the hips, which stay in model space), so one clip poses every level: each
// point hangs from the joint point that begins its piece, and joint points
// come before the points that hang from them. Finer levels wrap each piece
// in more sides; the coarsest joins some pieces into their parent bone's.
// The textured parts are named as the kit textures are ("shirtfr.GFX",
// "AllLeg.GFX", ...; the goalkeeper's kit its own names). The referee holds
// his card in his right hand: the one untextured group (second name "card"),
// which the match paints red or yellow. The shadow figure is the coarsest
// figure in one plain colour.
#include <cmath>
#include <string>

#include "genmodels.h"

namespace genmodels {
namespace {

enum Bone : uint16_t {
  HIPS = 0, WAIST, CHEST, NECK, HEAD,
  L_UPPER_ARM, L_FOREARM, L_HAND, R_UPPER_ARM, R_FOREARM, R_HAND,
  L_THIGH, L_SHIN, L_FOOT, R_THIGH, R_SHIN, R_FOOT,
  L_SHOULDER, R_SHOULDER, L_TOE, R_TOE,
  BONE_COUNT
};
static_assert(BONE_COUNT == 21);

enum Kind { PLAYER, KEEPER, REFEREE, SHADOW };

// The textures of a piece's sides by the way they face (front is +y for an
// upright piece), and of its two ends (null: left open).
struct Skin {
  const char* front;
  const char* back;
  const char* left;
  const char* right;
  const char* fromCap;
  const char* toCap;
};

struct Level {
  const char* name;
  int sides, rings;
  bool caps;    // close the ends that have a texture
  bool small;   // neck, hands and toes as pieces of their own
  bool joined;  // waist with chest, forearm with hand, shin with foot
};
constexpr Level kLevels[5] = {
    {"500man", 6, 3, true, true, false},  {"300man", 6, 2, true, true, false},
    {"200man", 5, 2, true, true, false},  {"100man", 3, 2, true, false, false},
    {"60man", 3, 2, false, false, true},
};

struct Figure {
  Builder b;
  Kind kind;
  Level level;
  uint32_t shadowTexture = 0;

  uint32_t Tex(const char* name) {
    if (kind == SHADOW) return shadowTexture;
    return b.Texture(std::string(name) + ".GFX");
  }

  // A piece: an elliptical tube around the line from one joint to the next,
  // every point hanging from joint on the piece's bone. Faces run
  // counter-clockwise seen from outside.
  void Piece(uint32_t joint, V3 from, V3 to, float rx, float ry, uint16_t bone, const Skin& skin, float taper = 1.0f) {
    const int sides = level.sides, rings = level.rings;
    const V3 d = Unit(to - from);
    // A right-handed frame (e1, e2, d); e2 faces front on an upright piece.
    const V3 e1 = std::fabs(d.z) > 0.7f ? Unit(Cross({0, 1, 0}, d)) : Unit(Cross(d, {0, 0, 1}));
    const V3 e2 = Cross(d, e1);
    std::vector<std::vector<uint32_t>> ring(rings, std::vector<uint32_t>(sides));
    for (int r = 0; r < rings; ++r) {
      const float t = static_cast<float>(r) / (rings - 1);
      const float scale = 1.0f + (taper - 1.0f) * t;
      const V3 c = from + (to - from) * t;
      for (int s = 0; s < sides; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / sides + kPi / sides;
        const float ca = std::cos(a) * rx * scale, sa = std::sin(a) * ry * scale;
        ring[r][s] = b.Point(c + e1 * ca + e2 * sa, bone, static_cast<uint16_t>(joint));
      }
    }
    auto sideTexture = [&](int s) {
      const float a = 2 * kPi * (static_cast<float>(s) + 1.0f) / sides;  // the middle of side s
      const float x = std::cos(a), y = std::sin(a);
      if (y > 0.6f) return skin.front;
      if (y < -0.6f) return skin.back;
      return x < 0 ? skin.left : skin.right;
    };
    for (int r = 0; r + 1 < rings; ++r)
      for (int s = 0; s < sides; ++s) {
        const int n = (s + 1) % sides;
        const uint32_t tex = Tex(sideTexture(s));
        const float u0 = static_cast<float>(s) / sides, u1 = static_cast<float>(s + 1) / sides;
        const float v0 = static_cast<float>(r) / (rings - 1), v1 = static_cast<float>(r + 1) / (rings - 1);
        b.Poly(tex, {ring[r][s], ring[r][n], ring[r + 1][n], ring[r + 1][s]}, {u0, u1, u1, u0}, {v0, v0, v1, v1});
      }
    // Ends: fans of triangles, facing away from the piece.
    auto cap = [&](int r, const char* name, bool facingTo) {
      if (!name || !level.caps) return;
      const uint32_t tex = Tex(name);
      for (int s = 1; s + 1 < sides; ++s) {
        const float u1 = 0.5f + 0.5f * std::cos(2 * kPi * static_cast<float>(s) / sides);
        const float u2 = 0.5f + 0.5f * std::cos(2 * kPi * static_cast<float>(s + 1) / sides);
        if (facingTo)
          b.Poly(tex, {ring[r][0], ring[r][s], ring[r][s + 1]}, {0.5f, u1, u2}, {0, 0.5f, 1});
        else
          b.Poly(tex, {ring[r][0], ring[r][s + 1], ring[r][s]}, {0.5f, u2, u1}, {0, 1, 0.5f});
      }
    };
    cap(0, skin.fromCap, false);
    cap(rings - 1, skin.toCap, true);
  }
};

uint32_t Joint(Builder& b, V3 p, uint16_t bone, uint32_t parent) {
  return b.Point(p, bone, parent == kNoParent ? kNoParent : static_cast<uint16_t>(parent));
}

XYZ0Model Person(Kind kind, const Level& level) {
  Figure f{Builder{}, kind, level};
  Builder& b = f.b;
  if (kind == SHADOW) f.shadowTexture = b.Texture("", "shadow", {0, 0, 0});
  const bool keeper = kind == KEEPER;
  // Joints, parents first.
  const V3 hips{0, 0, 9.5f}, waist{0, 0, 11}, chest{0, 0, 13.2f}, neck{0, 0, 15.2f}, head{0, 0, 16.0f};
  // The skeleton first, the same points in the same order at every level:
  // the joints, then one point at the end of each hand and toe so that
  // every bone has a point even where its piece is left out.
  const uint32_t jHips = Joint(b, hips, HIPS, kNoParent);
  const uint32_t jWaist = Joint(b, waist, WAIST, jHips);
  const uint32_t jChest = Joint(b, chest, CHEST, jWaist);
  const uint32_t jNeck = Joint(b, neck, NECK, jChest);
  const uint32_t jHead = Joint(b, head, HEAD, jNeck);
  struct Side {
    float sign;
    uint16_t shoulder, upper, fore, hand, thigh, shin, foot, toe;
    const char* uparm;
    V3 shoulderAt{}, elbow{}, wrist{}, fingers{}, hip{}, knee{}, ankle{}, toeAt{}, toeEnd{};
    uint32_t jShoulder = 0, jElbow = 0, jWrist = 0, jHip = 0, jKnee = 0, jAnkle = 0, jToe = 0;
  } sides[2] = {{-1, L_SHOULDER, L_UPPER_ARM, L_FOREARM, L_HAND, L_THIGH, L_SHIN, L_FOOT, L_TOE, "uparml"},
                {1, R_SHOULDER, R_UPPER_ARM, R_FOREARM, R_HAND, R_THIGH, R_SHIN, R_FOOT, R_TOE, "uparmr"}};
  for (Side& s : sides) {
    s.shoulderAt = {s.sign * 1.9f, 0, 14.6f};
    s.elbow = {s.sign * 2.2f, 0, 12.0f};
    s.wrist = {s.sign * 2.3f, 0.1f, 9.7f};
    s.fingers = {s.sign * 2.35f, 0.15f, 8.6f};
    s.hip = {s.sign * 0.75f, 0, 8.8f};
    s.knee = {s.sign * 0.8f, 0.1f, 5.0f};
    s.ankle = {s.sign * 0.8f, 0, 1.0f};
    s.toeAt = {s.sign * 0.8f, 1.6f, 0.4f};
    s.toeEnd = {s.sign * 0.8f, 1.7f, 0.25f};
    s.jShoulder = Joint(b, s.shoulderAt, s.shoulder, jChest);
    s.jElbow = Joint(b, s.elbow, s.upper, s.jShoulder);
    s.jWrist = Joint(b, s.wrist, s.fore, s.jElbow);
    s.jHip = Joint(b, s.hip, HIPS, jHips);
    s.jKnee = Joint(b, s.knee, s.thigh, s.jHip);
    s.jAnkle = Joint(b, s.ankle, s.shin, s.jKnee);
    s.jToe = Joint(b, s.toeAt, s.foot, s.jAnkle);
  }
  for (Side& s : sides) {
    Joint(b, s.fingers, s.hand, s.jWrist);
    Joint(b, s.toeEnd, s.toe, s.jToe);
  }
  const Skin shirt = keeper ? Skin{"kshirtfr", "kshirtb", "kshirtsl", "kshirtsr", nullptr, "kshirtt"}
                            : Skin{"shirtfr", "shirtbac", "shirtsl", "shirtsr", nullptr, "shirttop"};
  const Skin shorts{"sfront", "sback", "ssidel", "ssidel", "sinsidel", nullptr};
  const Skin neckSkin{"neckf", "neckb", "necks", "necks", nullptr, nullptr};
  const Skin face{"faceF", "faceb", "faceL", "faceL", "neckb", "faceb"};
  f.Piece(jHips, {0, 0, 8.3f}, waist, 1.5f, 0.9f, HIPS, shorts);
  if (level.joined) {
    f.Piece(jChest, waist, {0, 0, 14.9f}, 1.6f, 0.9f, CHEST, shirt, 1.05f);
  } else {
    f.Piece(jWaist, waist, chest, 1.45f, 0.85f, WAIST, shirt);
    f.Piece(jChest, chest, {0, 0, 14.9f}, 1.7f, 0.95f, CHEST, shirt, 0.9f);
  }
  if (level.small) f.Piece(jNeck, neck, {0, 0, 16.0f}, 0.4f, 0.4f, NECK, neckSkin);
  f.Piece(jHead, level.small ? head : V3{0, 0, 15.4f}, {0, 0.1f, 18.0f}, 0.8f, 0.9f, HEAD, face, 0.85f);
  for (const Side& s : sides) {
    const char* uparm = keeper ? "kuparml" : s.uparm;
    const char* forearm = keeper ? "sleve" : "forearm";
    const char* hand = keeper ? "glove" : "hand";
    f.Piece(s.jShoulder, s.shoulderAt, s.elbow, 0.5f, 0.5f, s.upper, {uparm, uparm, uparm, uparm, nullptr, nullptr});
    if (level.joined) {
      f.Piece(s.jElbow, s.elbow, s.fingers, 0.42f, 0.42f, s.fore,
              {forearm, forearm, forearm, forearm, nullptr, nullptr}, 0.6f);
    } else {
      f.Piece(s.jElbow, s.elbow, s.wrist, 0.42f, 0.42f, s.fore,
              {forearm, forearm, forearm, forearm, nullptr, nullptr}, 0.8f);
      if (level.small)
        f.Piece(s.jWrist, s.wrist, s.fingers, 0.3f, 0.18f, s.hand, {hand, hand, hand, hand, nullptr, hand});
    }
    f.Piece(s.jHip, s.hip, s.knee, 0.65f, 0.65f, s.thigh, {"AllLeg", "AllLeg", "AllLeg", "AllLeg", nullptr, nullptr},
            0.8f);
    if (level.joined) {
      f.Piece(s.jKnee, s.knee, {s.ankle.x, 0.6f, 0.3f}, 0.5f, 0.5f, s.shin,
              {"AllShin", "AllShin", "AllShin", "AllShin", nullptr, "shoe"}, 0.7f);
    } else {
      f.Piece(s.jKnee, s.knee, s.ankle, 0.5f, 0.5f, s.shin,
              {"AllShin", "AllShin", "AllShin", "AllShin", nullptr, nullptr}, 0.7f);
      f.Piece(s.jAnkle, {s.ankle.x, -0.3f, 0.9f}, {s.ankle.x, 0.9f, 0.35f}, 0.4f, 0.35f, s.foot,
              {"shoe", "shoe", "shoe", "shoe", "shoeb", level.small ? nullptr : "shoe"});
      if (level.small)
        f.Piece(s.jToe, {s.toeAt.x, 0.9f, 0.35f}, s.toeEnd, 0.38f, 0.2f, s.toe,
                {"bbottom", "shoe", "shoe", "shoe", nullptr, "shoe"}, 0.8f);
    }
    // The referee's card, held up in his right hand, seen from both sides.
    if (kind == REFEREE && s.sign > 0) {
      const uint32_t card = b.Texture("", "card", {255, 255, 255});
      const V3 fingers = s.fingers;
      const V3 c0{fingers.x - 0.35f, 0.35f, fingers.z - 0.6f}, c1{fingers.x + 0.35f, 0.35f, fingers.z - 0.6f};
      const V3 c2{fingers.x + 0.35f, 0.35f, fingers.z + 0.4f}, c3{fingers.x - 0.35f, 0.35f, fingers.z + 0.4f};
      const uint16_t wrist = static_cast<uint16_t>(s.jWrist);
      const uint32_t p0 = b.Point(c0, s.hand, wrist), p1 = b.Point(c1, s.hand, wrist);
      const uint32_t p2 = b.Point(c2, s.hand, wrist), p3 = b.Point(c3, s.hand, wrist);
      // One face towards +y (the way he looks), one towards -y.
      b.Poly(card, {p0, p3, p2, p1}, {0, 0, 1, 1}, {1, 0, 0, 1});
      b.Poly(card, {p0, p1, p2, p3}, {0, 1, 1, 0}, {1, 1, 0, 0});
    }
  }
  return b.model;
}

// The clips' figure grown to the match's size (bones turn about their joint
// points, so the clips pose it alike).
constexpr float kPersonScale = 33.0f / 18.0f;

XYZ0Model Sized(XYZ0Model model) {
  for (XYZ0Point& p : model.points) {
    p.x *= kPersonScale;
    p.y *= kPersonScale;
    p.z *= kPersonScale;
  }
  return model;
}

}  // namespace

bool WritePeople(const std::filesystem::path& dir) {
  const char* kinds[3] = {"player", "keeper", "referee"};
  for (int k = 0; k < 3; ++k)
    for (const Level& level : kLevels)
      if (!WriteModel(dir, std::string("sskin\\models\\") + kinds[k] + "\\" + level.name + ".xyz",
                      Sized(Person(static_cast<Kind>(k), level))))
        return false;
  return WriteModel(dir, "sskin\\models\\shadow\\60shad.xyz", Sized(Person(SHADOW, kLevels[4])));
}

}  // namespace genmodels
