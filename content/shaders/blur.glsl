// One direction of a Gaussian blur, over a triangle that covers the target.
VARYING vec2 uv;
#include "cover"

#ifndef VERTEX
uniform sampler2D picture;
uniform vec4 tapStep;
out vec4 result;

void main() {
    vec2 tap = tapStep.xy;
    result = texture(picture, uv) * 0.4026
        + (texture(picture, uv + tap) + texture(picture, uv - tap)) * 0.2442
        + (texture(picture, uv + 2.0 * tap) + texture(picture, uv - 2.0 * tap)) * 0.0545;
}
#endif
