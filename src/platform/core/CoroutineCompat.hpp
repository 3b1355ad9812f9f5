#pragma once

// The one place that knows where the coroutine library lives: the standard header
// on current toolchains, the experimental one on emscripten's older libc++.
#if __has_include(<coroutine>) && !defined(AIRRACE_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace plat::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace plat::coro
#else
#include <experimental/coroutine>
namespace plat::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace plat::coro
#endif
