// The server tests need a PostgreSQL of their own: without one the whole program is skipped (status 77), saying why.
#include "PostgresServer.h"

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto why = quorbel::testing::PostgresServer::unavailable()) {
        std::cout << "Skipped: " << *why << "\n";
        return 77;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
