#version 300 es
precision mediump float;

in vec2 vUv;
in vec4 vColour;

// One channel: glyph coverage.
uniform sampler2D uAtlas;

out vec4 fragColour;

void main() {
  fragColour = vec4(vColour.rgb, vColour.a * texture(uAtlas, vUv).r);
}
