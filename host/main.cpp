#include "kestova_main.h"

int main(int argc, char** argv)
{
    return kestovaMain(argc, argv);
}
