#version 300 es
// The sky: a grid over the screen at the far plane, no vertex buffer. The gradient
// is worked out at the grid's corners and interpolated, since it changes slowly
// across a cell; a pixel then costs a copy, and only pixels nothing nearer covers
// (the depth test at the far plane) are drawn at all.
uniform ivec2 uGrid;  // columns, rows
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;

out vec3 vColour;

// Two triangles a cell.
const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));

void main() {
  int cell = gl_VertexID / 6;
  ivec2 corner = ivec2(cell % uGrid.x, cell / uGrid.x) + kCorners[gl_VertexID - cell * 6];
  vec2 ndc = vec2(corner) / vec2(uGrid) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - uCameraPosition);
  float height = ray.y;
  vColour = height >= 0.0 ? mix(uHorizon, uZenith, pow(height, 0.6)) : mix(uHorizon, uBelow, min(-height * 4.0, 1.0));
  gl_Position = vec4(ndc, 1.0, 1.0);
}
