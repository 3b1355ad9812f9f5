#version 300 es
precision mediump float;

in vec2 vUv;
in vec4 vColour;

uniform sampler2D uTexture;

out vec4 fragColour;

void main() {
  fragColour = texture(uTexture, vUv) * vColour;
}
