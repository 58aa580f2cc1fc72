// A baseline of the markup benchmark: a plain C++ program that prints one line.
#include <cstdio>

int main() {
    std::puts("one line");
    return 0;
}
