// A baseline of the markup benchmark: a bare Qt Core program that makes its application and
// prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("one line");
    return 0;
}
