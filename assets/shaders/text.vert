#version 300 es
// Glyph quads in pixels. Their uvs are atlas texels, so that the atlas may grow
// while a frame's labels are being gathered.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;

uniform mat4 uProjection;
uniform vec2 uAtlasSize;

out vec2 vUv;
out vec4 vColour;

void main() {
  vUv = aUv / uAtlasSize;
  vColour = aColour;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
