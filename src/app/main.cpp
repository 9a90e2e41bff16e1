#include <cstdio>

int main(int argc, char** argv) {
    std::puts("fishclient");
    return 0;
}
