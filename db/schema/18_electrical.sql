-- Electrical hazards.

-- Criteria of the low-voltage shock-risk variants, delivered with the database and only read by
-- the program. IDWariantu: the variant (1..34 devices, 101..127, 130, 132 circuits, 201..204
-- kinds of work). |IdKryterium| is the criterion's number and its position in the variant
-- (1, 2, ... without gaps); a negative number marks a member of a group of mutually exclusive
-- criteria. IlPar: the number of parameters (|IlPar| 0..3; negative: the parameter fields are
-- shown whether or not the criterion is met). NazwyPar: the parameter symbols (Tk1, Idn, Tk2,
-- Tup, Twr, Twon, Up, Tk3, Tk4, Tuksiw, Rst, Rp, Lwy), each followed by "/".
CREATE TABLE KWPradNis (
  IDWariantu    INTEGER NOT NULL,
  IdKryterium   SMALLINT NOT NULL,
  Kryterium     VARCHAR(500),
  IlPar         SMALLINT DEFAULT 0 NOT NULL,
  NazwyPar      VARCHAR(60),
  CONSTRAINT PK_KWPradNis PRIMARY KEY (IDWariantu, IdKryterium),
  CONSTRAINT CK_KWPradNis_Id CHECK (IdKryterium <> 0),
  CONSTRAINT CK_KWPradNis_IlPar CHECK (IlPar BETWEEN -3 AND 3)
);
