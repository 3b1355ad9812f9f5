#version 300 es
// Camera-facing particle quads, one instance per particle. The look over a
// particle's life (colour and size from birth to death) is the emitter's.
layout(location = 0) in vec2 aCorner;
// xyz world position, w the fraction of the particle's life already spent (0..1).
layout(location = 1) in vec4 aPositionLife;

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 uStartColour;
uniform vec4 uEndColour;
uniform float uStartSize;
uniform float uEndSize;

out vec2 vCorner;
out vec4 vColour;

void main() {
  float life = clamp(aPositionLife.w, 0.0, 1.0);
  float size = mix(uStartSize, uEndSize, life);
  vec3 world = aPositionLife.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size * 0.5;
  vCorner = aCorner;
  vColour = mix(uStartColour, uEndColour, life);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
