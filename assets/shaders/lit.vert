#version 300 es
// Lit mesh: positions, normals and uvs in the object's frame. The light is worked
// out per vertex (the game's surfaces are flat or gently curved), so that a pixel
// is left with a texture read, the fog and a blend.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 _MainTexOffset;
uniform vec2 _MainTexScale;
uniform float uEmission;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uFogDensity;

out vec2 vUv;
out vec4 vColour;
// Two-sided surfaces are lit from whichever side faces the camera: the light on
// the side the normal leaves and on the other one.
out vec3 vFrontLight;
out vec3 vBackLight;
// The way from the eye, scaled so that the fog's clearness is exp2(-length): it
// interpolates exactly, where the fog itself would not across a backdrop
// kilometres wide.
out vec3 vFogPath;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(uNormalMatrix * aNormal);
  float sun = dot(normal, -uSunDirection);
  vec3 unlit = uAmbient + vec3(uEmission);
  vFrontLight = unlit + uSunColour * max(sun, 0.0);
  vBackLight = unlit + uSunColour * max(-sun, 0.0);
  vFogPath = (world.xyz - uCameraPosition) * (uFogDensity * 1.442695);
  vUv = aUv * _MainTexScale + _MainTexOffset;
  vColour = aColour;
  gl_Position = uViewProjection * world;
}
