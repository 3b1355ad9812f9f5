#version 300 es
precision mediump float;

in vec2 vUv;

uniform sampler2D uPicture;

out vec4 fragColour;

void main() { fragColour = texture(uPicture, vUv); }
