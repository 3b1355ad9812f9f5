#version 300 es
// A quad over the whole viewport as a strip of two triangles, no vertex buffer; uv
// (0, 0) to (1, 1) across it. Two triangles rather than one larger one: the
// software rasteriser copies an axis-aligned textured rectangle on a fast path.
out vec2 vUv;

void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
