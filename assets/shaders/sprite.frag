#version 300 es
precision mediump float;

// Tiled uvs run to hundreds of repeats across the water: they keep full precision.
in highp vec2 vUv;
in float vClearness;

uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uFogColour;

out vec4 fragColour;

void main() {
  vec4 colour = texture(uTexture, vUv) * uColour;
  fragColour = vec4(mix(uFogColour, colour.rgb, vClearness), colour.a);
}
