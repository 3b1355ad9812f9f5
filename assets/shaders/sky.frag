#version 300 es
precision highp float;

in vec2 vNdc;

uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;

out vec4 fragColour;

void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - uCameraPosition);
  float height = ray.y;
  vec3 colour = height >= 0.0 ? mix(uHorizon, uZenith, pow(height, 0.6)) : mix(uHorizon, uBelow, min(-height * 4.0, 1.0));
  fragColour = vec4(colour, 1.0);
}
