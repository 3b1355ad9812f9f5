#version 300 es
precision mediump float;

// Tiled uvs run to hundreds of repeats across the water, and the path to the eye
// to kilometres: both keep full precision.
in highp vec2 vUv;
in highp vec3 vFogPath;

uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uFogColour;

out vec4 fragColour;

void main() {
  vec4 colour = texture(uTexture, vUv) * uColour;
  float clearness = exp2(-length(vFogPath));
  fragColour = vec4(mix(uFogColour, colour.rgb, clearness), colour.a);
}
