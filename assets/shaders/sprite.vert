#version 300 es
// A sprite in the world: a grid over the unit square stretched to the drawn size in
// the object's xy plane, around the pivot.
layout(location = 0) in vec2 aCorner;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uSize;
uniform vec2 uPivot;
// World units covered by one copy of the texture; zero stretches it once over the sprite.
uniform vec2 uTileSize;
uniform vec2 uUvOffset;
uniform vec3 uCameraPosition;
uniform float uFogDensity;

out vec2 vUv;
// How much of the sprite's own colour shows through the fog. Worked out per corner
// of the grid, whose cells are small enough for it to interpolate smoothly.
out float vClearness;

void main() {
  vec2 local = (aCorner - uPivot) * uSize;
  vec4 world = uModel * vec4(local, 0.0, 1.0);
  vClearness = exp2(-length(world.xyz - uCameraPosition) * (uFogDensity * 1.442695));
  vec2 tiles = vec2(uTileSize.x > 0.0 ? uSize.x / uTileSize.x : 1.0, uTileSize.y > 0.0 ? uSize.y / uTileSize.y : 1.0);
  vUv = aCorner * tiles + uUvOffset;
  gl_Position = uViewProjection * world;
}
