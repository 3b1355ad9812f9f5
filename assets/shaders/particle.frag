#version 300 es
precision mediump float;

in vec2 vCorner;
in vec4 vColour;

out vec4 fragColour;

void main() {
  // A soft round puff rather than a square.
  float r = length(vCorner);
  float coverage = 1.0 - smoothstep(0.5, 1.0, r);
  if (coverage <= 0.0) discard;
  fragColour = vec4(vColour.rgb, vColour.a * coverage);
}
