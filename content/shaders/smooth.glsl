// Smooths the stair-steps of edges in a finished picture, over a triangle that covers the target.
// Where the brightness changes, it finds which way the edge runs from the four diagonal neighbours and blends a few
// taps along that edge; the bilinear filter does the mixing between taps. Flat areas are left as they are.
VARYING vec2 uv;
#include "cover"

#ifndef VERTEX
uniform sampler2D picture;
uniform vec4 texel;  // xy: the size of one pixel in uv
out vec4 result;

const vec3 BRIGHTNESS = vec3(0.299, 0.587, 0.114);
// How far along an edge the taps may reach, in pixels, and how weak a change of brightness is left alone.
const float REACH = 6.0;
const float FLAT = 1.0 / 24.0;

float Brightness(vec2 at) { return dot(texture(picture, at).rgb, BRIGHTNESS); }

void main() {
    vec4 middle = texture(picture, uv);
    float m = dot(middle.rgb, BRIGHTNESS);
    // Each diagonal tap lies on a pixel corner, so it averages four pixels.
    float upLeft = Brightness(uv + vec2(-0.5, 0.5) * texel.xy);
    float upRight = Brightness(uv + vec2(0.5, 0.5) * texel.xy);
    float downLeft = Brightness(uv + vec2(-0.5, -0.5) * texel.xy);
    float downRight = Brightness(uv + vec2(0.5, -0.5) * texel.xy);
    float darkest = min(m, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(m, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(FLAT, brightest * 0.125)) {
        result = middle;
        return;
    }
    // Across the edge the brightness changes most; along it, least.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upLeft + downLeft) - (upRight + downRight));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03125, 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -REACH, REACH) * texel.xy;
    vec4 near = 0.5 * (texture(picture, uv - along / 6.0) + texture(picture, uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(picture, uv - along * 0.5) + texture(picture, uv + along * 0.5));
    float farBrightness = dot(far.rgb, BRIGHTNESS);
    // Reaching further is better unless it crossed into another edge.
    result = (farBrightness < darkest || farBrightness > brightest) ? near : far;
}
#endif
