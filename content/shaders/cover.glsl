// The vertex stage of a pass over a whole picture, for a shader to include: one triangle that covers the target,
// and the uv of the picture under each point. The including shader declares `uv`.
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
