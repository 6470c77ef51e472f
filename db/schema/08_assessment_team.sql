-- The assessment team of the risk-assessment cards: the persons and their functions, kept for
-- the whole database. New ids are the largest loaded id plus 1; the order numbers of the
-- functions are checked by the program before storing.
CREATE TABLE OZESPOCEN (
  ID     INTEGER NOT NULL,
  NAZWA  VARCHAR(64),
  CONSTRAINT PK_OZESPOCEN PRIMARY KEY (ID)
);
CREATE INDEX INAZWAZESPOC ON OZESPOCEN (NAZWA);

CREATE TABLE OZESPOCENFUNKCJE (
  LP     SMALLINT NOT NULL,
  ID     INTEGER NOT NULL,
  NAZWA  VARCHAR(32) NOT NULL,
  CONSTRAINT PK_OZESPOCENFUNKCJE PRIMARY KEY (ID)
);
