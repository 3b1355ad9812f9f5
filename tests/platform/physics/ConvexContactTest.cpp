#include <gtest/gtest.h>

#include <random>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/ConvexContact.hpp"

namespace {

using plat::BoxContact;
using plat::contactWithBox;
using plat::shapesTouch;

btTransform turned(float yaw, float pitch, float roll, const btVector3& at) {
  return btTransform(btQuaternion(yaw, pitch, roll), at);
}

// Named places of the aeroplane's capsule against a thin gate turned about the vertical.
TEST(ConvexContactTest, ABoxTellsTouchingAndApartWhereItIsSure) {
  btBoxShape gate(btVector3(1.0f, 10.0f, 10.0f));
  btCapsuleShapeZ plane(0.5f, 3.0f);
  const btTransform gatePose = turned(0.6f, 0.0f, 0.0f, btVector3(100.0f, 5.0f, -40.0f));
  const btVector3 normal = gatePose.getBasis().getColumn(0);
  const btVector3 across = gatePose.getBasis().getColumn(2);
  const struct {
    const char* what;
    btTransform pose;
    BoxContact expected;
  } cases[] = {
      {"centre in the core", turned(0.1f, 0.2f, 0.0f, gatePose.getOrigin()), BoxContact::Touching},
      // Lying along the gate's normal, centre beyond the thin core, the segment through it.
      {"nose through the gate", btTransform(gatePose.getBasis() * btMatrix3x3(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI)),
                                            gatePose.getOrigin() + normal * 2.0f),
       BoxContact::Touching},
      {"well clear of a face", turned(0.6f, 0.0f, 0.0f, gatePose.getOrigin() + normal * 5.0f), BoxContact::Apart},
      {"beside the gate's edge", turned(0.6f, 0.0f, 0.0f, gatePose.getOrigin() + across * 13.0f), BoxContact::Apart},
      // Side on, a hair more than the capsule's radius from the face: too close to call.
      {"grazing a face", turned(0.6f, 0.0f, 0.0f, gatePose.getOrigin() + normal * (1.0f + 0.5f + 0.004f)),
       BoxContact::Unsure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(contactWithBox(plane, c.pose, gate, gatePose), c.expected);
    if (c.expected != BoxContact::Unsure) {
      EXPECT_EQ(shapesTouch(plane, c.pose, gate, gatePose), c.expected == BoxContact::Touching);
    }
  }
}

// Wherever the shortcut answers, the exact test must answer the same: shapes of every
// kind around boxes thin and thick, turned every way, near their faces, edges and corners.
TEST(ConvexContactTest, WhatABoxTellsAgreesWithTheExactTest) {
  btBoxShape slab(btVector3(0.5f, 8.0f, 12.0f));
  btBoxShape block(btVector3(6.0f, 6.0f, 6.0f));
  btCapsuleShapeZ capsule(0.5f, 3.0f);
  btCapsuleShapeX shortCapsule(1.0f, 0.5f);
  btBoxShape crate(btVector3(0.8f, 0.4f, 2.0f));
  const btBoxShape* boxes[] = {&slab, &block};
  const btConvexShape* movers[] = {&capsule, &shortCapsule, &crate};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> angle(-3.2f, 3.2f);
  std::uniform_real_distribution<float> offset(-16.0f, 16.0f);
  int settled = 0;
  int touching = 0;
  int tried = 0;
  for (const btBoxShape* box : boxes) {
    for (const btConvexShape* mover : movers) {
      for (int i = 0; i < 4000; ++i, ++tried) {
        const btTransform boxPose = turned(angle(random), angle(random), angle(random), btVector3(250.0f, -30.0f, 900.0f));
        const btTransform pose =
            turned(angle(random), angle(random), angle(random),
                   boxPose.getOrigin() + btVector3(offset(random), offset(random), offset(random)));
        const BoxContact seen = contactWithBox(*mover, pose, *box, boxPose);
        if (seen == BoxContact::Unsure) continue;
        ++settled;
        touching += seen == BoxContact::Touching;
        ASSERT_EQ(shapesTouch(*mover, pose, *box, boxPose), seen == BoxContact::Touching)
            << "try " << i << " mover " << mover->getName() << " box half x " << box->getHalfExtentsWithMargin().x();
      }
    }
  }
  // The shortcut earns its place only if it settles most places, both ways.
  EXPECT_GT(settled, tried * 3 / 4);
  EXPECT_GT(touching, tried / 40);
}

}  // namespace
