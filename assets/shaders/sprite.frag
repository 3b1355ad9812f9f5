#version 300 es
precision highp float;

in vec3 vWorldPosition;
in vec2 vUv;

uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform float uFogDensity;

out vec4 fragColour;

void main() {
  vec4 colour = texture(uTexture, vUv) * uColour;
  float clearness = exp(-uFogDensity * length(vWorldPosition - uCameraPosition));
  fragColour = vec4(mix(uFogColour, colour.rgb, clearness), colour.a);
}
